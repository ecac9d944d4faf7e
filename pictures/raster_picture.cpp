/*
 * Paints the held image at a point; a null image paints nothing.
 */
#include "pictures/raster_picture.h"

#include <QPainter>

namespace veloran {

void RasterPicture::draw(QPainter& painter, QPoint topLeft) const
{
    if (!image_.isNull())
        painter.drawImage(topLeft, image_);
}

} // namespace veloran
