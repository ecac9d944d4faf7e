#include "app/deferred_picture.h"

#include <QPainter>

namespace veloran {

void DeferredPicture::draw(QPainter& painter, QPoint topLeft) const
{
    if (!decoded_) {
        decoded_ = QImage();
        try {
            decoded_ = decode_(bytes_);
        } catch (...) {
            // Damaged past its header, or out of memory: blank.
        }
        bytes_ = QByteArray();
    }
    if (!decoded_->isNull())
        painter.drawImage(topLeft, *decoded_);
}

} // namespace veloran
