// Quiz start page: a large question mark on an orange disc, the colour of the
// quiz section, with small sparks around it.

#include <QPainterPath>

#include <cmath>

#include "backdrop.h"
#include "draw_kit.h"
#include "registry.h"

namespace veloran::art {

namespace {

// Builds a four-pointed star from eight points 45 degrees apart: even ones lie at the full size,
// odd ones at 0.3 of it. Size 10 thus alternates radii 10 and 3. The pen and brush stay changed on
// return, so whatever is drawn next must set its own.
void spark(QPainter& p, QPointF centre, qreal size, const QColor& color)
{
    QPainterPath star;
    for (int i = 0; i < 8; ++i) {
        const qreal angle = i * M_PI / 4;
        const qreal radius = i % 2 ? size * 0.3 : size;
        const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(star);
}

void draw(QPainter& p, QSize size)
{
    backdrop::gradient(p, size, QColor(0xff, 0xff, 0xff), QColor(0xfe, 0xf3, 0xe2), QPointF(0.5, 0.4), 0.5);
    const QPointF centre(90, 104);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawEllipse(QPointF(centre.x() + 3, centre.y() + 5), 76, 76);
    // The gradient's centre lies up and left of the disc's, as if lit from there. The far rim is
    // about 110 away from it, beyond the radius of 100, and keeps the darkest colour.
    QRadialGradient disc(centre - QPointF(22, 26), 100);
    disc.setColorAt(0, QColor(0xff, 0xc0, 0x70));
    disc.setColorAt(0.6, QColor(0xff, 0x80, 0x00));
    disc.setColorAt(1, QColor(0xc8, 0x5a, 0x00));
    p.setBrush(disc);
    p.drawEllipse(centre, 76, 76);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QRectF(centre.x() - 54, centre.y() - 66, 70, 40));
    // The faint copy must come before the white mark, which then covers all but its offset edge.
    kit::label(p, centre + QPointF(3, 4), QStringLiteral("?"), 118, QColor(0, 0, 0, 50), true);
    kit::label(p, centre, QStringLiteral("?"), 118, Qt::white, true);

    spark(p, QPointF(160, 30), 10, QColor(0xff, 0xb0, 0x40));
    spark(p, QPointF(22, 36), 7, QColor(0x00, 0x4e, 0x98));
    spark(p, QPointF(166, 170), 6, QColor(0x2a, 0x9d, 0x8f));

    // Four answer marks below: exactly one of them is right.
    for (int i = 0; i < 4; ++i) {
        // Boxes start at x = 26, 60, 94 and 128, leaving gaps of 10.
        const QRectF box(26 + i * 34, 196, 24, 24);
        p.setPen(QPen(QColor(0xac, 0xaa, 0x9b), 1.4));
        p.setBrush(Qt::white);
        p.drawRoundedRect(box, 4, 4);
        if (i == 2) {
            p.setPen(kit::pen(QColor(0x00, 0x80, 0x00), 3));
            p.drawLine(box.topLeft() + QPointF(5, 12), box.topLeft() + QPointF(10, 18));
            p.drawLine(box.topLeft() + QPointF(10, 18), box.topLeft() + QPointF(19, 5));
        }
    }
}

// The constant exists for its initialiser, which registers the drawing under this name during
// static initialisation.
const bool registered = registerIllustration(QStringLiteral("uvod009.jpg"), draw);

} // namespace

} // namespace veloran::art
