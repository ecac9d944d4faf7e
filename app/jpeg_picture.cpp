#include "app/jpeg_picture.h"

#include <QPainter>

namespace veloran {

std::shared_ptr<const JpegPicture> JpegPicture::fromBytes(QByteArray bytes)
{
    const JpegHeader header = readJpegHeader(bytes);
    return std::shared_ptr<const JpegPicture>(new JpegPicture(std::move(bytes), header));
}

const QImage& JpegPicture::decoded() const
{
    if (!decoded_) {
        try {
            decoded_ = decodeJpeg(bytes_);
        } catch (...) {
            // Out of memory while decoding: the picture stays blank rather
            // than taking the page's painting down with it.
            decoded_ = QImage();
        }
        bytes_ = QByteArray();
    }
    return *decoded_;
}

void JpegPicture::draw(QPainter& painter, QPoint topLeft) const
{
    const QImage& image = decoded();
    if (!image.isNull())
        painter.drawImage(topLeft, image);
}

} // namespace veloran
