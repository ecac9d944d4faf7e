// Data projectors, their lamp and optics, and rear-projection displays.

#include <QPainterPath>

#include "draw_kit.h"
#include "registry.h"

namespace veloran::art {

namespace {

using namespace kit;

void projector(QPainter& p)
{
    QPainterPath shell;
    shell.addRoundedRect(QRectF(10, 30, 140, 56), 14, 14);
    p.setPen(pen(QColor(0x80, 0x88, 0x92), 1.2));
    p.setBrush(shaded(QRectF(10, 30, 140, 56), QColor(0xe4, 0xe7, 0xeb), false));
    p.drawPath(shell);
    p.setBrush(QColor(0x30, 0x34, 0x3a));
    p.drawEllipse(QPointF(42, 60), 18, 18);
    QRadialGradient lens(QPointF(38, 56), 14);
    lens.setColorAt(0, QColor(0xb8, 0xd8, 0xf0));
    lens.setColorAt(1, QColor(0x1e, 0x2a, 0x3a));
    p.setBrush(lens);
    p.drawEllipse(QPointF(42, 60), 12, 12);
    p.setPen(pen(QColor(0x9a, 0xa1, 0xaa), 1));
    for (qreal x = 96; x < 140; x += 6)
        p.drawLine(QPointF(x, 44), QPointF(x, 74));
    body(p, QRectF(70, 34, 16, 6), 2, accent);
    for (const qreal x : {24.0, 136.0})
        body(p, QRectF(x - 5, 84, 10, 6), 2, plastic);
}

void dischargeLamp(QPainter& p, QPointF centre, qreal scale)
{
    p.save();
    p.translate(centre);
    p.scale(scale, scale);
    QPainterPath reflector;
    reflector.moveTo(-40, -40);
    reflector.quadTo(-40, 40, 40, 40);
    reflector.lineTo(40, 32);
    reflector.quadTo(-32, 32, -32, -40);
    reflector.closeSubpath();
    p.setPen(pen(darkSteel, 1));
    QLinearGradient mirror(QPointF(-40, -40), QPointF(40, 40));
    mirror.setColorAt(0, QColor(0xf0, 0xd0, 0x80));
    mirror.setColorAt(1, QColor(0x9a, 0x70, 0x30));
    p.setBrush(mirror);
    QRadialGradient arc(QPointF(0, 0), 12);
    arc.setColorAt(0, Qt::white);
    arc.setColorAt(0.4, QColor(0xdc, 0xee, 0xff, 220));
    arc.setColorAt(1, QColor(0xdc, 0xee, 0xff, 0));
    p.setBrush(QColor(0xe8, 0xf0, 0xf6));
    p.drawEllipse(QRectF(-12, -8, 24, 16));
    p.setPen(pen(darkSteel, 2));
    p.drawLine(QPointF(-30, 0), QPointF(-12, 0));
    p.drawLine(QPointF(12, 0), QPointF(30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(arc);
    p.drawEllipse(QPointF(0, 0), 12, 12);
    p.restore();
}

void lamp(QPainter& p)
{
    // Reflector bowl seen in three-quarter view with the arc tube at its focus.
    p.setPen(pen(darkSteel, 1.2));
    QRadialGradient bowl(QPointF(60, 56), 52);
    bowl.setColorAt(0, QColor(0xfb, 0xf0, 0xd0));
    bowl.setColorAt(0.7, QColor(0xd9, 0xb2, 0x62));
    bowl.setColorAt(1, QColor(0x8a, 0x62, 0x28));
    p.setBrush(bowl);
    p.drawEllipse(QRectF(10, 8, 100, 100));
    dischargeLamp(p, QPointF(60, 58), 1.1);
    body(p, QRectF(52, 104, 16, 14), 2, plastic);
}

void principle(QPainter& p)
{
    // Lamp, dichroic mirrors splitting the light, three LC panels, prism, lens.
    dischargeLamp(p, QPointF(22, 70), 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xf4, 0xc0, 180));
    p.drawRect(QRectF(40, 66, 30, 8));
    // The white light runs up and down to the three dichroic mirrors, each of
    // which turns its own colour towards its panel.
    p.drawRect(QRectF(66, 26, 8, 88));
    const QColor colours[] = {phosphorRed, phosphorGreen, phosphorBlue};
    const QPointF panels[] = {{96, 26}, {96, 70}, {96, 114}};
    for (int i = 0; i < 3; ++i) {
        QColor light = colours[i];
        light.setAlpha(140);
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawRect(QRectF(70, panels[i].y() - 3, 26, 6));
        p.setPen(pen(ink, 0.8));
        p.setBrush(QColor(0xd9, 0xe2, 0xea));
        p.drawRect(QRectF(panels[i].x(), panels[i].y() - 12, 5, 24));
        label(p, QPointF(panels[i].x() + 2.5, panels[i].y() + 19), QStringLiteral("LC"), 5.5, darkSteel, true);
    }
    p.setPen(pen(darkSteel, 1));
    for (const qreal y : {26.0, 70.0, 114.0})
        p.drawLine(QPointF(66, y - 8), QPointF(74, y + 8));
    p.setBrush(QColor(0xcf, 0xe6, 0xf2, 200));
    p.drawRect(QRectF(110, 56, 28, 28));
    p.drawLine(QPointF(110, 56), QPointF(138, 84));
    p.drawLine(QPointF(110, 84), QPointF(138, 56));
    for (int i = 0; i < 3; ++i) {
        QColor light = colours[i];
        light.setAlpha(150);
        p.setPen(pen(light, 2));
        if (i != 1)
            p.drawLine(QPointF(101, panels[i].y()), QPointF(124, i == 0 ? 56 : 84));
        else
            p.drawLine(QPointF(101, 70), QPointF(110, 70));
    }
    p.setPen(pen(ink, 1));
    p.setBrush(glass);
    p.drawEllipse(QRectF(150, 52, 12, 36));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xff, 0xff, 150));
    QLinearGradient out(QPointF(138, 0), QPointF(180, 0));
    out.setColorAt(0, QColor(0xe6, 0xd8, 0xf0, 220));
    out.setColorAt(1, QColor(0xe6, 0xd8, 0xf0, 40));
    p.setBrush(out);
    p.drawPolygon(QPolygonF{QPointF(138, 64), QPointF(180, 50), QPointF(180, 90), QPointF(138, 76)});
    label(p, QPointF(22, 100), QStringLiteral("výbojka"), 6.5, darkSteel);
    label(p, QPointF(70, 8), QStringLiteral("zrcadla"), 6.5, darkSteel);
    label(p, QPointF(124, 98), QStringLiteral("hranol"), 6.5, darkSteel);
    label(p, QPointF(156, 100), QStringLiteral("objektiv"), 6.5, darkSteel);
}

void rear(QPainter& p)
{
    // A cabinet with a big screen on top: the picture is projected from inside.
    body(p, QRectF(14, 4, 112, 120), 4, QColor(0x3a, 0x3f, 0x47));
    p.setPen(Qt::NoPen);
    p.setBrush(screen);
    p.drawRect(QRectF(20, 10, 100, 74));
    QLinearGradient sky(QPointF(0, 10), QPointF(0, 84));
    sky.setColorAt(0, QColor(0x5b, 0x9b, 0xd8));
    sky.setColorAt(1, QColor(0xbf, 0xe0, 0xf2));
    p.setBrush(sky);
    p.drawRect(QRectF(22, 12, 96, 70));
    p.save();
    p.setClipRect(QRectF(22, 12, 96, 70));
    p.setBrush(QColor(0x4f, 0x9a, 0x52));
    p.drawEllipse(QRectF(10, 60, 80, 40));
    p.drawEllipse(QRectF(60, 66, 80, 40));
    p.setBrush(QColor(0xff, 0xe3, 0x8a));
    p.drawEllipse(QPointF(96, 28), 7, 7);
    p.restore();
    body(p, QRectF(14, 84, 112, 40), 2, QColor(0x4a, 0x4f, 0x57));
    p.setPen(pen(QColor(0x6a, 0x71, 0x7a), 0.8));
    for (qreal y = 92; y < 118; y += 4)
        p.drawLine(QPointF(24, y), QPointF(116, y));
}

void rearPrinciple(QPainter& p)
{
    // Projector low in the cabinet, a mirror folding the beam onto the back of the screen.
    p.setPen(pen(ink, 1.2));
    p.setBrush(QColor(0xf2, 0xf3, 0xf5));
    QPolygonF cabinet{QPointF(20, 6), QPointF(150, 6), QPointF(150, 118), QPointF(20, 118)};
    p.drawPolygon(cabinet);
    p.setBrush(QColor(0xcf, 0xe6, 0xf2));
    p.drawRect(QRectF(146, 6, 6, 86));
    label(p, QPointF(172, 50), QStringLiteral("stínítko"), 7, darkSteel);
    p.setPen(pen(darkSteel, 3));
    p.drawLine(QPointF(30, 14), QPointF(66, 100));
    label(p, QPointF(36, 110), QStringLiteral("zrcadlo"), 7, darkSteel);
    body(p, QRectF(104, 96, 36, 16), 3, plastic);
    label(p, QPointF(122, 126), QStringLiteral("projektor"), 7, darkSteel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xe6, 0x90, 110));
    p.drawPolygon(QPolygonF{QPointF(104, 102), QPointF(60, 86), QPointF(38, 32), QPointF(104, 106)});
    p.drawPolygon(QPolygonF{QPointF(60, 86), QPointF(146, 90), QPointF(146, 8), QPointF(38, 32)});
    // The viewer in front of the screen.
    p.setPen(pen(ink, 1.2));
    p.setBrush(QColor(0xe7, 0xc7, 0xa8));
    p.drawEllipse(QPointF(186, 78), 6, 6);
    p.drawLine(QPointF(186, 84), QPointF(186, 108));
    arrow(p, QPointF(178, 78), QPointF(158, 74), accent, 1);
}

const bool registered = registerKind(QStringLiteral("projector:body"), {160, 96}, projector)
    && registerKind(QStringLiteral("projector:lamp"), {120, 120}, lamp)
    && registerKind(QStringLiteral("projector:principle"), {186, 130}, principle)
    && registerKind(QStringLiteral("projector:rear"), {140, 128}, rear)
    && registerKind(QStringLiteral("projector:rearPrinciple"), {200, 132}, rearPrinciple);

} // namespace

} // namespace veloran::art
