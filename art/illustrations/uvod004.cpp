// Controls help: a monitor showing a page of the course with its buttons in
// the top right corner, and the mouse that works them.

#include <QPainterPath>

#include "backdrop.h"
#include "draw_kit.h"
#include "registry.h"

namespace veloran::art {

namespace {

// Positions are offsets from the edges of `area`, but most sizes are fixed, so a much smaller area
// would make the parts overlap. It leaves its own pen and brush set on the painter.
void miniPage(QPainter& p, const QRectF& area)
{
    p.fillRect(area, Qt::white);
    // Title bar and navigation buttons, as on every content page.
    p.fillRect(QRectF(area.left() + 22, area.top() + 26, area.width() - 26, 7), QColor(0x00, 0x80, 0x00));
    kit::label(p, QPointF(area.left() + 12, area.top() + 29), QStringLiteral("i"), 14, QColor(0x00, 0x80, 0x00), true);
    // Works leftwards from the right edge: 18 wide at a step of 20, which leaves gaps of 2.
    for (int i = 0; i < 5; ++i)
        p.fillRect(QRectF(area.right() - 26 - i * 20, area.top() + 8, 18, 11), QColor(0x10, 0x10, 0x10));
    // Repaints the rightmost button, i = 0 above, in white with a border, so it must follow the
    // loop.
    p.fillRect(QRectF(area.right() - 26, area.top() + 8, 18, 11), Qt::white);
    p.setPen(QPen(Qt::black, 0.8));
    p.drawRect(QRectF(area.right() - 26, area.top() + 8, 18, 11));
    kit::label(p, QPointF(area.right() - 17, area.top() + 13.5), QStringLiteral("×"), 11, Qt::red);
    // Topic buttons and text lines.
    const QColor topics[] = {QColor(0xec, 0xfa, 0xda), QColor(0xff, 0xe2, 0xc4), QColor(0xfe, 0xff, 0xd9)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(topics[i]);
        p.drawRoundedRect(QRectF(area.left() + 8, area.top() + 44 + i * 30, area.width() * 0.42, 24), 5, 5);
        p.fillRect(QRectF(area.left() + 8, area.top() + 44 + i * 30, 30, 6), Qt::black);
    }
    p.setPen(QPen(QColor(0xb8, 0xbc, 0xc2), 2));
    // The right ends step in by 10, 18 and 26 in turn, which gives the ragged edge of a paragraph.
    for (int i = 0; i < 8; ++i)
        p.drawLine(QPointF(area.left() + area.width() * 0.55, area.top() + 48 + i * 10),
                   QPointF(area.right() - 10 - (i % 3) * 8, area.top() + 48 + i * 10));
    // Drawn after the lines to cover part of them: this bar spans 67 to 74 and hides a piece of
    // line i = 2 at 68; the next spans 97 to 104, over line i = 5 at 98.
    p.fillRect(QRectF(area.left() + area.width() * 0.55, area.top() + 67, 26, 7), QColor(0xff, 0xce, 0xce));
    p.fillRect(QRectF(area.left() + area.width() * 0.7, area.top() + 97, 22, 7), QColor(0xd6, 0xf4, 0xb3));
}

// All corners are offsets from `tip`, so the point passed in is exactly where the arrow points.
void pointer(QPainter& p, QPointF tip)
{
    QPolygonF arrowShape{tip, tip + QPointF(0, 22), tip + QPointF(5.5, 17), tip + QPointF(9.5, 26),
                         tip + QPointF(13, 24.5), tip + QPointF(9, 16), tip + QPointF(16, 16)};
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPolygon(arrowShape);
}

// Only the gradient follows `size`; everything else has fixed coordinates and would stay put if
// the manifest changed the picture's dimensions.
void draw(QPainter& p, QSize size)
{
    backdrop::gradient(p, size, QColor(0xf5, 0xf4, 0xed), QColor(0xdc, 0xe4, 0xec), QPointF(0.5, 0.3), 0.6);
    // The mouse's cable runs to the computer behind the stand, which hides its end.
    QPainterPath cable;
    // Starts at the middle of the mouse's top edge, x = 118 + 64 / 2 = 150, so moving the mouse
    // means moving this too.
    cable.moveTo(150, 262);
    cable.cubicTo(150, 246, 168, 246, 164, 222);
    p.setPen(kit::pen(QColor(0x3a, 0x3f, 0x47), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cable);
    kit::body(p, QRectF(14, 24, 232, 176), 8, QColor(0x3a, 0x3f, 0x47));
    // Inset by 10 on each side of the casing above: 232 - 20 = 212 and 176 - 20 = 156.
    miniPage(p, QRectF(24, 34, 212, 156));
    kit::body(p, QRectF(112, 200, 36, 22), 2, QColor(0x3a, 0x3f, 0x47));
    kit::body(p, QRectF(78, 220, 104, 10), 4, QColor(0x3a, 0x3f, 0x47));
    // With the page's right edge at 236, the second button spans 190 to 208, so the tip lands on
    // it.
    pointer(p, QPointF(196, 50));
    kit::soundWaves(p, QPointF(200, 52), 10, 5, 2, 45, 90, QColor(0xe0, 0x8a, 0x2f));

    // The mouse, its left button lit.
    const QRectF mouse(118, 262, 64, 56);
    kit::body(p, mouse, 26, QColor(0xe8, 0xea, 0xee));
    QPainterPath left;
    left.moveTo(150, 263);
    left.lineTo(150, 284);
    left.lineTo(119, 284);
    left.cubicTo(119, 270, 132, 263, 150, 263);
    p.setPen(Qt::NoPen);
    // Partly transparent, so the mouse body drawn beneath shows through.
    p.setBrush(QColor(0x2a, 0x9d, 0x8f, 170));
    p.drawPath(left);
    p.setPen(kit::pen(QColor(0x8a, 0x92, 0x9b), 1));
    p.drawLine(QPointF(150, 263), QPointF(150, 284));
    p.drawLine(QPointF(119, 284), QPointF(181, 284));
}

// The name must equal the manifest's file name exactly, since render() finds the drawing by it.
const bool registered = registerIllustration(QStringLiteral("uvod004.jpg"), draw);

} // namespace

} // namespace veloran::art
