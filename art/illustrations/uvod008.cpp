// Beside the quiz start box: a test sheet with ticked answers, a pencil and
// question marks floating above the desk.

#include <QPainterPath>

#include "backdrop.h"
#include "draw_kit.h"
#include "registry.h"

namespace veloran::art {

namespace {

// Moving the origin to the centre before rotating makes the mark turn about its own middle; in the
// reverse order it would swing around the picture's corner. Save and restore keep the turn from
// adding up over the calls.
void questionMark(QPainter& p, QPointF centre, qreal size, const QColor& color, qreal angle)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    kit::label(p, QPointF(0, 0), QStringLiteral("?"), size, color, true);
    p.restore();
}

// Paints back to front. Only the backdrop and desk follow the given size; the sheet, pencil and
// marks sit at fixed coordinates, and the desk needs a height above 150.
void draw(QPainter& p, QSize size)
{
    backdrop::gradient(p, size, QColor(0xff, 0xf1, 0xdc), QColor(0xff, 0xd9, 0xae), QPointF(0.4, 0.3), 0.6);
    // The desk top.
    QLinearGradient desk(QPointF(0, 150), QPointF(0, size.height()));
    desk.setColorAt(0, QColor(0xc8, 0x96, 0x5e));
    desk.setColorAt(1, QColor(0x9a, 0x6a, 0x3a));
    p.fillRect(QRectF(0, 150, size.width(), size.height() - 150), desk);

    // The test sheet, slightly turned.
    p.save();
    p.translate(122, 112);
    p.rotate(-6);
    p.setPen(QPen(QColor(0xa8, 0xa5, 0x97), 1));
    // The shadow goes first, 4 right and 4 down of the sheet, so the white sheet leaves just a
    // strip of it showing.
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRect(QRectF(-66, -80, 136, 176));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(-70, -84, 136, 176));
    p.fillRect(QRectF(-58, -72, 112, 10), QColor(0xff, 0x80, 0x00));
    for (int i = 0; i < 4; ++i) {
        const qreal y = -46 + i * 30;
        p.setPen(QPen(QColor(0x5d, 0x68, 0x74), 1.2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(-56, y, 12, 12));
        p.setPen(QPen(QColor(0xb8, 0xbc, 0xc2), 2.5));
        p.drawLine(QPointF(-36, y + 4), QPointF(40 - (i % 2) * 18, y + 4));
        p.drawLine(QPointF(-36, y + 11), QPointF(22, y + 11));
        // Row 2 stays unanswered, row 1 gets a red cross, and rows 0 and 3 get ticks.
        if (i != 2) {
            p.setPen(kit::pen(i == 1 ? QColor(0xd0, 0x4a, 0x3f) : QColor(0x2a, 0x9d, 0x8f), 2.6));
            if (i == 1) {
                p.drawLine(QPointF(-54, y + 2), QPointF(-46, y + 10));
                p.drawLine(QPointF(-54, y + 10), QPointF(-46, y + 2));
            } else {
                p.drawLine(QPointF(-54, y + 6), QPointF(-50, y + 11));
                p.drawLine(QPointF(-50, y + 11), QPointF(-42, y - 2));
            }
        }
    }
    p.restore();

    // Pencil.
    p.save();
    // The origin is where wood meets body, with x running along the pencil; the tip at (-14, 0)
    // lands near (210, 184).
    p.translate(222, 176);
    p.rotate(-34);
    kit::body(p, QRectF(0, -5, 80, 10), 2, QColor(0xf2, 0xc2, 0x2c));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0xd9, 0xb0));
    p.drawPolygon(QPolygonF{QPointF(0, -5), QPointF(0, 5), QPointF(-14, 0)});
    p.setBrush(QColor(0x30, 0x30, 0x30));
    // The lead's half width of 1.8 matches the wood's taper 5 from the tip: 5 * 5 / 14.
    p.drawPolygon(QPolygonF{QPointF(-9, -1.8), QPointF(-9, 1.8), QPointF(-14, 0)});
    p.setBrush(QColor(0xe0, 0x8a, 0x9a));
    p.drawRoundedRect(QRectF(80, -5, 10, 10), 2, 2);
    p.restore();

    questionMark(p, QPointF(236, 52), 46, QColor(0xff, 0x80, 0x00), 12);
    questionMark(p, QPointF(276, 100), 26, QColor(0x00, 0x4e, 0x98), -10);
    questionMark(p, QPointF(212, 116), 20, QColor(0x2a, 0x9d, 0x8f), 6);
}

const bool registered = registerIllustration(QStringLiteral("uvod008.jpg"), draw);

} // namespace

} // namespace veloran::art
