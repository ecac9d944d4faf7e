#include "app/deferred_picture.h"

#include <QPainter>

namespace veloran {

void DeferredPicture::draw(QPainter& painter, QPoint topLeft) const
{
    if (!decoded_) {
        decoded_ = QImage();
        try {
            decoded_ = decode_(source_());
        } catch (...) {
            // Changed or damaged since it was loaded, or out of memory: blank.
        }
        source_ = nullptr;
    }
    if (!decoded_->isNull())
        painter.drawImage(topLeft, *decoded_);
}

DeferredPicture::Source fileSource(const QString& path)
{
    return [path] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            throw UserError(QStringLiteral("Cannot open file %1").arg(path));
        return readFromFile(file);
    };
}

} // namespace veloran
