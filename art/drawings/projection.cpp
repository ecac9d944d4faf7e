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
    p.setPen(pen(darkSteel, 1));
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

// One straight run of coloured light, as a soft band.
void lightRun(QPainter& p, QPointF from, QPointF to, QColor colour, qreal width = 5)
{
    colour.setAlpha(150);
    QPen band = pen(colour, width);
    band.setCapStyle(Qt::FlatCap);
    p.setPen(band);
    p.drawLine(from, to);
}

// A mirror seen edge on, at 45 degrees: `rising` runs from lower left to
// upper right.
void mirrorAt(QPainter& p, QPointF centre, bool rising)
{
    p.setPen(pen(darkSteel, 1.4));
    const QPointF half = rising ? QPointF(6, -6) : QPointF(6, 6);
    p.drawLine(centre - half, centre + half);
}

void principle(QPainter& p)
{
    // The lamp's white light runs past two dichroic mirrors: the first turns
    // red up, the second blue down, green goes straight on. Plain mirrors
    // fold red and blue round to the prism, each through its own LC panel;
    // the prism joins the three and the lens projects them.
    p.setPen(pen(QColor(0x9a, 0x70, 0x30), 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath reflector;
    reflector.moveTo(30, 58);
    reflector.quadTo(8, 70, 30, 82);
    p.drawPath(reflector);
    dischargeLamp(p, QPointF(22, 70), 0.5);
    const QColor white(0xff, 0xee, 0xa0);
    const QColor red = phosphorRed;
    const QColor green = phosphorGreen;
    const QColor blue = phosphorBlue;
    lightRun(p, {28, 70}, {50, 70}, white, 7);
    lightRun(p, {50, 70}, {80, 70}, QColor(0x5e, 0xb8, 0xb0), 6);
    lightRun(p, {50, 70}, {50, 26}, red);
    lightRun(p, {50, 26}, {124, 26}, red);
    lightRun(p, {124, 26}, {124, 56}, red);
    lightRun(p, {80, 70}, {110, 70}, green);
    lightRun(p, {80, 70}, {80, 114}, blue);
    lightRun(p, {80, 114}, {124, 114}, blue);
    lightRun(p, {124, 114}, {124, 84}, blue);
    mirrorAt(p, {50, 70}, true);
    mirrorAt(p, {50, 26}, true);
    mirrorAt(p, {124, 26}, false);
    mirrorAt(p, {80, 70}, false);
    mirrorAt(p, {80, 114}, false);
    mirrorAt(p, {124, 114}, true);

    // The three LC panels against three faces of the prism.
    p.setPen(pen(ink, 0.8));
    p.setBrush(QColor(0xd9, 0xe2, 0xea));
    p.drawRect(QRectF(112, 45, 24, 5));
    p.drawRect(QRectF(101, 58, 5, 24));
    p.drawRect(QRectF(112, 90, 24, 5));
    label(p, QPointF(146, 47.5), QStringLiteral("LC"), 5.5, darkSteel, true, Qt::AlignLeft);
    label(p, QPointF(97, 54), QStringLiteral("LC"), 5.5, darkSteel, true);
    label(p, QPointF(146, 92.5), QStringLiteral("LC"), 5.5, darkSteel, true, Qt::AlignLeft);
    p.setBrush(QColor(0xcf, 0xe6, 0xf2, 200));
    p.drawRect(QRectF(110, 56, 28, 28));
    p.drawLine(QPointF(110, 56), QPointF(138, 84));
    p.drawLine(QPointF(110, 84), QPointF(138, 56));

    p.setPen(Qt::NoPen);
    QLinearGradient out(QPointF(138, 0), QPointF(184, 0));
    out.setColorAt(0, QColor(0xe6, 0xd8, 0xf0, 220));
    out.setColorAt(1, QColor(0xe6, 0xd8, 0xf0, 40));
    p.setBrush(out);
    p.drawPolygon(QPolygonF{QPointF(138, 64), QPointF(184, 50), QPointF(184, 90), QPointF(138, 76)});
    p.setPen(pen(ink, 1));
    p.setBrush(glass);
    p.drawEllipse(QRectF(152, 54, 10, 32));
    label(p, QPointF(22, 96), QStringLiteral("výbojka"), 6.5, darkSteel);
    label(p, QPointF(87, 14), QStringLiteral("zrcadla"), 6.5, darkSteel);
    // The leader comes down between the upper panel and its LC, crossing neither.
    label(p, QPointF(141, 36), QStringLiteral("hranol"), 6.5, darkSteel, false, Qt::AlignLeft);
    p.setPen(pen(darkSteel, 0.6));
    p.drawLine(QPointF(143, 39.5), QPointF(137.5, 57));
    label(p, QPointF(168, 100), QStringLiteral("objektiv"), 6.5, darkSteel);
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

// A wall of rear-projection cubes: each cube throws its part of the picture
// onto its own screen, the thin seams between them show.
void rearWall(QPainter& p)
{
    body(p, QRectF(6, 4, 148, 80), 2, QColor(0x2a, 0x2e, 0x34));
    screenPicture(p, QRectF(9, 7, 142, 74));
    p.setPen(pen(QColor(0x1c, 0x1e, 0x22), 1));
    for (const qreal x : {56.3, 103.7})
        p.drawLine(QPointF(x, 7), QPointF(x, 81));
    p.drawLine(QPointF(9, 44), QPointF(151, 44));
    body(p, QRectF(6, 84, 148, 22), 2, QColor(0x4a, 0x4f, 0x57));
    p.setPen(pen(QColor(0x6a, 0x71, 0x7a), 0.8));
    for (const qreal x : {53.3, 106.7})
        p.drawLine(QPointF(x, 86), QPointF(x, 104));
    // A presenter beside the wall, for its size.
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(0xe7, 0xc7, 0xa8));
    p.drawEllipse(QPointF(166, 62), 4, 4);
    p.setBrush(QColor(0x4a, 0x74, 0xb8));
    p.drawRoundedRect(QRectF(161, 67, 10, 22), 3, 3);
    p.setPen(pen(ink, 2));
    p.drawLine(QPointF(164, 89), QPointF(164, 106));
    p.drawLine(QPointF(168, 89), QPointF(168, 106));
    p.setPen(pen(ink, 1.2));
    p.drawLine(QPointF(162, 70), QPointF(150, 60));
}

// A rear-projection set seen from the front and the side: the shallow top
// round the screen, the deep back below where the projector and mirror sit.
void rearSide(QPainter& p)
{
    const QColor shell(0x3a, 0x3f, 0x47);
    p.setPen(pen(shell.darker(170), 1.2));
    p.setBrush(shaded(QRectF(64, 0, 44, 104), QColor(0x2e, 0x32, 0x38), false));
    p.drawPolygon(QPolygonF{QPointF(66, 8), QPointF(78, 2), QPointF(104, 42), QPointF(104, 88), QPointF(66, 104)});
    p.setBrush(QColor(0x55, 0x5b, 0x64));
    p.drawPolygon(QPolygonF{QPointF(6, 8), QPointF(66, 8), QPointF(78, 2), QPointF(18, 2)});
    body(p, QRectF(6, 8, 60, 96), 2, shell);
    p.setPen(Qt::NoPen);
    p.setBrush(screen);
    p.drawRect(QRectF(10, 12, 52, 42));
    screenPicture(p, QRectF(11, 13, 50, 40));
    p.setPen(pen(QColor(0x6a, 0x71, 0x7a), 0.8));
    for (qreal y = 62; y < 100; y += 4)
        p.drawLine(QPointF(12, y), QPointF(60, y));
}

// A data projector on a table throwing its picture onto a screen at the
// side: the picture is seen by the light the screen reflects.
void projecting(QPainter& p)
{
    const QPolygonF sheet{QPointF(100, 10), QPointF(164, 4), QPointF(164, 78), QPointF(100, 66)};
    const QPointF lens(56, 90);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xf3, 0xc0, 120));
    p.drawPolygon(QPolygonF{lens + QPointF(0, -2), sheet[0], sheet[1], sheet[2], lens + QPointF(0, 2)});
    // The screen on its stand.
    p.setPen(pen(darkSteel, 1.6));
    p.drawLine(QPointF(134, 70), QPointF(134, 114));
    p.drawLine(QPointF(124, 116), QPointF(144, 112));
    QTransform onSheet;
    const QRectF flat(0, 0, 64, 48);
    if (QTransform::quadToQuad(QPolygonF{flat.topLeft(), flat.topRight(), flat.bottomRight(), flat.bottomLeft()}, sheet,
                               onSheet)) {
        p.save();
        p.setTransform(onSheet, true);
        screenPicture(p, flat);
        p.restore();
    }
    p.setPen(pen(QColor(0x80, 0x88, 0x92), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(sheet);
    // The table and the projector seen from the side, its lens towards the screen.
    body(p, QRectF(2, 98, 66, 5), 1, QColor(0xb0, 0x8a, 0x5e));
    p.setPen(pen(QColor(0x7a, 0x5c, 0x3a), 2));
    p.drawLine(QPointF(10, 103), QPointF(10, 120));
    p.drawLine(QPointF(60, 103), QPointF(60, 120));
    QPainterPath shell;
    shell.addRoundedRect(QRectF(12, 80, 40, 17), 5, 5);
    p.setPen(pen(QColor(0x80, 0x88, 0x92), 1));
    p.setBrush(shaded(QRectF(12, 80, 40, 17), QColor(0xe4, 0xe7, 0xeb), false));
    p.drawPath(shell);
    body(p, QRectF(50, 84, 6, 12), 1.5, QColor(0x30, 0x34, 0x3a));
    p.setPen(pen(QColor(0x9a, 0xa1, 0xaa), 0.8));
    for (qreal x = 18; x < 32; x += 3)
        p.drawLine(QPointF(x, 84), QPointF(x, 93));
}

void rearPrinciple(QPainter& p)
{
    // Projector low in the cabinet, a mirror folding the beam onto the back
    // of the screen: the light meets the mirror and leaves it at equal angles.
    p.setPen(pen(ink, 1.2));
    p.setBrush(QColor(0xf2, 0xf3, 0xf5));
    QPolygonF cabinet{QPointF(20, 6), QPointF(150, 6), QPointF(150, 118), QPointF(20, 118)};
    p.drawPolygon(cabinet);
    p.setBrush(QColor(0xcf, 0xe6, 0xf2));
    p.drawRect(QRectF(146, 6, 6, 86));
    label(p, QPointF(172, 50), QStringLiteral("stínítko"), 7, darkSteel);
    // The lit stretch of the mirror, found by reflecting the lens's rays to
    // the screen's top and bottom edges.
    const QPointF lens(104, 104);
    const QPointF top(37.7, 50.3);
    const QPointF bottom(32.4, 84.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xe6, 0x90, 110));
    p.drawPolygon(QPolygonF{lens + QPointF(0, -3), top, bottom, lens + QPointF(0, 3)});
    p.drawPolygon(QPolygonF{top, bottom, QPointF(146, 90), QPointF(146, 8)});
    p.setPen(pen(darkSteel, 3));
    p.drawLine(QPointF(40.6, 32), QPointF(30.3, 98));
    label(p, QPointF(36, 110), QStringLiteral("zrcadlo"), 7, darkSteel);
    body(p, QRectF(104, 96, 36, 16), 3, plastic);
    label(p, QPointF(122, 126), QStringLiteral("projektor"), 7, darkSteel);
    // The viewer in front of the screen; the light comes from it to the eye.
    p.setPen(pen(ink, 1.2));
    p.setBrush(QColor(0xe7, 0xc7, 0xa8));
    p.drawEllipse(QPointF(186, 78), 6, 6);
    p.drawLine(QPointF(186, 84), QPointF(186, 108));
    arrow(p, QPointF(158, 74), QPointF(178, 78), accent, 1);
}

const bool registered = registerKind(QStringLiteral("projector:body"), {160, 96}, projector)
    && registerKind(QStringLiteral("projector:lamp"), {120, 120}, lamp)
    && registerKind(QStringLiteral("projector:principle"), {186, 130}, principle)
    && registerKind(QStringLiteral("projector:rear"), {140, 128}, rear)
    && registerKind(QStringLiteral("projector:rearWall"), {176, 110}, rearWall)
    && registerKind(QStringLiteral("projector:rearSide"), {110, 106}, rearSide)
    && registerKind(QStringLiteral("projector:projecting"), {168, 122}, projecting)
    && registerKind(QStringLiteral("projector:rearPrinciple"), {200, 132}, rearPrinciple);

} // namespace

} // namespace veloran::art
