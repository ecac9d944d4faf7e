/*
 * Draws the pale joining bands and bend rings, each in colors::band, with straight runs reduced to
 * plain rectangles.
 */
#include "pages/body/connector.h"

#include "pages/builders.h"

namespace veloran {

void connector(Page& page, QRect box)
{
    band(page, box, colors::band);
}

void connectorDown(Page& page, QPoint top, int bottom)
{
    // The end is exclusive: top y 40 and bottom 100 give a height of 60, so the last row is 99.
    connector(page, QRect(top.x(), top.y(), connectorWidth, bottom - top.y()));
}

void connectorAcross(Page& page, QPoint left, int right)
{
    connector(page, QRect(left.x(), left.y(), right - left.x(), connectorWidth));
}

void connectorRing(Page& page, QRect box)
{
    shape(page, {.box = box, .type = ShapeType::Circle, .outline = colors::band, .penWidth = connectorWidth});
}

} // namespace veloran
