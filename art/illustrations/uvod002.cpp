// Main menu, lower picture: the video branch - a flat screen, a data
// projector and a camera, the devices its pages explain.

#include "backdrop.h"
#include "compose.h"
#include "draw_kit.h"
#include "registry.h"

namespace veloran::art {

namespace {

void draw(QPainter& p, QSize size)
{
    backdrop::gradient(p, size, QColor(0x1f, 0x3b, 0x5c), QColor(0x3a, 0x6f, 0x9a), QPointF(0.7, 0.3), 0.35);
    drawKind(p, QStringLiteral("screen:lcd"), QRectF(170, 14, 214, 156));
    drawKind(p, QStringLiteral("projector:body"), QRectF(12, 184, 150, 90));
    drawKind(p, QStringLiteral("camera:ccd"), QRectF(240, 176, 150, 104));
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(0, 276 + i * 3), QPointF(size.width(), 276 + i * 3));
}

const bool registered = registerIllustration(QStringLiteral("uvod002.jpg"), draw);

} // namespace

} // namespace veloran::art
