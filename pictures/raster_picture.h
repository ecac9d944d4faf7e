#pragma once

#include <QImage>

#include "pictures/picture.h"

namespace veloran {

// The largest picture, in pixels, that a file may announce: 64 megapixels
// (8192 x 8192). The program's own pictures are a fraction of a page, so
// anything larger is a damaged or hostile header, and refusing it keeps a
// few bytes of file from claiming gigabytes of memory.
inline constexpr qint64 maximumPixelCount = qint64(1) << 26;

inline bool exceedsPixelBudget(qint64 width, qint64 height)
{
    return width > maximumPixelCount || height > maximumPixelCount
        || width * height > maximumPixelCount;
}

// A picture whose pixels are already in memory: a decoded bitmap, or the empty
// picture of an empty file (a null image, size 0 x 0).
class RasterPicture : public Picture {
public:
    explicit RasterPicture(QImage image) : image_(std::move(image)) {}

    QSize size() const override { return image_.size(); }
    void draw(QPainter& painter, QPoint topLeft) const override;

    const QImage& image() const { return image_; }

private:
    QImage image_;
};

} // namespace veloran
