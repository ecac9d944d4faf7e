// Semiconductor diodes as parts: rectifier, LEDs, laser and photodiode.

#include <QPainterPath>

#include "draw_kit.h"
#include "registry.h"

namespace veloran::art {

namespace {

using namespace kit;

void part(QPainter& p)
{
    p.setPen(pen(darkSteel, 2));
    p.drawLine(QPointF(4, 30), QPointF(176, 30));
    body(p, QRectF(60, 16, 60, 28), 5, QColor(0x22, 0x22, 0x26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd8, 0xdc, 0xe0));
    p.drawRect(QRectF(104, 16, 7, 28));
    label(p, QPointF(84, 52), QStringLiteral("A"), 6, darkSteel, true);
    label(p, QPointF(108, 52), QStringLiteral("K"), 6, darkSteel, true);
}

// A 5 mm LED: domed epoxy lens, rim, two legs (the longer one the anode).
void led(QPainter& p, QPointF base, qreal scale, const QColor& color, bool lit)
{
    p.save();
    p.translate(base);
    p.scale(scale, scale);
    if (lit) {
        QRadialGradient glow(QPointF(0, -26), 34);
        glow.setColorAt(0, QColor(color.red(), color.green(), color.blue(), 150));
        glow.setColorAt(1, QColor(color.red(), color.green(), color.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(0, -26), 34, 34);
    }
    p.setPen(pen(darkSteel, 1.6));
    p.drawLine(QPointF(-4, 0), QPointF(-4, 34));
    p.drawLine(QPointF(4, 0), QPointF(4, 28));
    QPainterPath dome;
    dome.moveTo(-10, 0);
    dome.lineTo(-10, -30);
    dome.arcTo(QRectF(-10, -40, 20, 20), 180, -180);
    dome.lineTo(10, 0);
    dome.closeSubpath();
    QLinearGradient epoxy(QPointF(-10, 0), QPointF(10, 0));
    epoxy.setColorAt(0, color.darker(130));
    epoxy.setColorAt(0.35, color.lighter(lit ? 160 : 125));
    epoxy.setColorAt(1, color.darker(150));
    p.setPen(pen(color.darker(170), 0.8));
    p.setBrush(epoxy);
    p.drawPath(dome);
    p.setBrush(color.darker(110));
    p.drawRect(QRectF(-12, -2, 24, 4));
    p.setPen(pen(QColor(0x55, 0x55, 0x55), 0.8));
    p.drawLine(QPointF(-3, -8), QPointF(-3, -18));
    p.drawLine(QPointF(3, -8), QPointF(3, -14));
    p.restore();
}

void singleLed(QPainter& p) { led(p, QPointF(40, 78), 1.5, QColor(0xe2, 0x3b, 0x3b), true); }

void ledDesigns(QPainter& p)
{
    const QColor colours[] = {QColor(0xe2, 0x3b, 0x3b), QColor(0x3c, 0xb8, 0x4a), QColor(0xf2, 0xc2, 0x2c),
                              QColor(0x3f, 0x7c, 0xe0)};
    for (int i = 0; i < 4; ++i)
        led(p, QPointF(22 + i * 34, 70), i % 2 ? 0.8 : 1.0, colours[i], i != 3);
    // A flat rectangular LED and a surface-mount one beside them.
    body(p, QRectF(154, 36, 14, 34), 1, QColor(0xf2, 0x8c, 0x2c));
    p.setPen(pen(darkSteel, 1.4));
    p.drawLine(QPointF(158, 70), QPointF(158, 96));
    p.drawLine(QPointF(164, 70), QPointF(164, 92));
    body(p, QRectF(150, 10, 22, 14), 1, QColor(0xf1, 0xf1, 0xea));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xf4, 0xb0));
    p.drawEllipse(QPointF(161, 17), 4.5, 4.5);
}

void laserCan(QPainter& p, QPointF centre, qreal scale)
{
    p.save();
    p.translate(centre);
    p.scale(scale, scale);
    p.setPen(pen(darkSteel, 1.6));
    for (const qreal x : {-8.0, 0.0, 8.0})
        p.drawLine(QPointF(x, 16), QPointF(x, 52));
    body(p, QRectF(-22, 10, 44, 8), 2, QColor(0xd4, 0xb0, 0x56));
    body(p, QRectF(-16, -20, 32, 32), 3, steel);
    p.setPen(pen(darkSteel, 1));
    p.setBrush(glass);
    p.drawEllipse(QRectF(-7, -24, 14, 6));
    p.restore();
}

void laser(QPainter& p) { laserCan(p, QPointF(50, 50), 1.4); }

void laserBeam(QPainter& p)
{
    p.save();
    p.translate(40, 60);
    p.rotate(90);
    laserCan(p, QPointF(0, 0), 1.1);
    p.restore();
    QLinearGradient beam(QPointF(62, 0), QPointF(170, 0));
    beam.setColorAt(0, QColor(0xff, 0x30, 0x30, 230));
    beam.setColorAt(1, QColor(0xff, 0x30, 0x30, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(beam);
    p.drawPolygon(QPolygonF{QPointF(62, 58), QPointF(170, 52), QPointF(170, 68), QPointF(62, 62)});
    QRadialGradient spot(QPointF(62, 60), 10);
    spot.setColorAt(0, QColor(0xff, 0xf0, 0xf0));
    spot.setColorAt(1, QColor(0xff, 0x30, 0x30, 0));
    p.setBrush(spot);
    p.drawEllipse(QPointF(62, 60), 10, 10);
}

void photo(QPainter& p)
{
    // A flat-windowed diode, its light-sensitive chip visible, light falling on it.
    body(p, QRectF(14, 60, 32, 36), 3, QColor(0x30, 0x33, 0x3a));
    p.setPen(pen(darkSteel, 1));
    p.setBrush(QColor(0x2b, 0x49, 0x7a));
    p.drawRect(QRectF(22, 66, 16, 14));
    p.setPen(pen(darkSteel, 1.6));
    p.drawLine(QPointF(24, 96), QPointF(24, 150));
    p.drawLine(QPointF(36, 96), QPointF(36, 144));
    for (int i = 0; i < 3; ++i)
        arrow(p, QPointF(6 + i * 16, 4), QPointF(20 + i * 8, 52), amber, 1.6);
}

void photoLight(QPainter& p)
{
    for (int i = 0; i < 3; ++i)
        arrow(p, QPointF(30 + i * 18, 6), QPointF(46 + i * 12, 34), amber, 1.6);
    // Light at the junction frees charge carriers; the reverse current grows.
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(0xf3, 0xc7, 0xc7));
    p.drawRect(QRectF(30, 40, 70, 22));
    p.setBrush(QColor(0xc7, 0xd8, 0xf3));
    p.drawRect(QRectF(30, 62, 70, 22));
    label(p, QPointF(40, 51), QStringLiteral("P"), 8, north, true);
    label(p, QPointF(40, 73), QStringLiteral("N"), 8, south, true);
    label(p, QPointF(70, 51), QStringLiteral("+ +"), 7, north, true);
    label(p, QPointF(70, 73), QStringLiteral("− −"), 8, south, true);
    wire(p, {QPointF(100, 51), QPointF(140, 51), QPointF(140, 56)});
    wire(p, {QPointF(100, 73), QPointF(140, 73), QPointF(140, 68)});
    p.setPen(pen(ink, 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(140, 62), 8, 8);
    label(p, QPointF(140, 62), QStringLiteral("A"), 7, ink, true);
    arrow(p, QPointF(120, 84), QPointF(120, 96), accent, 1.2);
    label(p, QPointF(130, 92), QStringLiteral("I"), 7, accent, true);
}

const bool registered = registerKind(QStringLiteral("diode:part"), {180, 60}, part)
    && registerKind(QStringLiteral("diode:led"), {80, 140}, singleLed)
    && registerKind(QStringLiteral("diode:ledDesigns"), {180, 106}, ledDesigns)
    && registerKind(QStringLiteral("diode:laser"), {100, 130}, laser)
    && registerKind(QStringLiteral("diode:laserBeam"), {176, 120}, laserBeam)
    && registerKind(QStringLiteral("diode:photo"), {60, 154}, photo)
    && registerKind(QStringLiteral("diode:photoLight"), {160, 100}, photoLight);

} // namespace

} // namespace veloran::art
