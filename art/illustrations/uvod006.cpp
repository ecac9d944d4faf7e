// Introduction: audio and video technology at home - a television between two
// loudspeakers, a CD player and a disc on the cabinet.

#include "backdrop.h"
#include "compose.h"
#include "draw_kit.h"
#include "registry.h"

namespace veloran::art {

namespace {

void draw(QPainter& p, QSize size)
{
    // Wall and floor.
    backdrop::gradient(p, QSize(size.width(), 250), QColor(0xf3, 0xe9, 0xd8), QColor(0xe6, 0xd6, 0xbd),
                       QPointF(0.5, 0.25), 0.7);
    QLinearGradient floor(QPointF(0, 250), QPointF(0, size.height()));
    floor.setColorAt(0, QColor(0xb8, 0x8a, 0x5a));
    floor.setColorAt(1, QColor(0x8a, 0x5f, 0x3a));
    p.fillRect(QRectF(0, 250, size.width(), size.height() - 250), floor);
    p.setPen(QPen(QColor(0x7a, 0x50, 0x30, 90), 1));
    for (int x = -200; x < size.width(); x += 38)
        p.drawLine(QPointF(x, size.height()), QPointF(x + 160, 250));
    // A framed picture on the wall keeps the room from looking empty.
    kit::body(p, QRectF(186, 18, 78, 40), 2, QColor(0xc9, 0xa2, 0x4c));
    p.fillRect(QRectF(190, 22, 70, 32), QColor(0x9f, 0xc9, 0xd8));

    // Cabinet with the television and the CD player.
    kit::body(p, QRectF(112, 214, 226, 50), 4, QColor(0x6b, 0x4a, 0x32));
    p.setPen(QPen(QColor(0x4a, 0x30, 0x20), 1));
    p.drawLine(QPointF(225, 218), QPointF(225, 260));
    drawKind(p, QStringLiteral("screen:plasma"), QRectF(120, 70, 210, 150));
    drawKind(p, QStringLiteral("media:player"), QRectF(130, 226, 84, 30));
    drawKind(p, QStringLiteral("media:cd"), QRectF(246, 222, 34, 34));
    // Loudspeakers on both sides.
    // The left one mirrored, so that each sends its sound outwards into the room.
    p.save();
    p.translate(128, 0);
    p.scale(-1, 1);
    drawKind(p, QStringLiteral("speaker:cabinet"), QRectF(14, 120, 100, 176));
    p.restore();
    drawKind(p, QStringLiteral("speaker:cabinet"), QRectF(336, 120, 100, 176));
}

const bool registered = registerIllustration(QStringLiteral("uvod006.jpg"), draw);

} // namespace

} // namespace veloran::art
