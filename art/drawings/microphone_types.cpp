// Cut-away drawings of the microphone types: what moves, and what turns the
// movement into voltage.

#include <QPainterPath>

#include "draw_kit.h"
#include "registry.h"

namespace veloran::art {

namespace {

using namespace kit;

void incomingSound(QPainter& p, qreal x, qreal y)
{
    soundWaves(p, QPointF(x - 40, y), 18, 7, 4, 0, 60);
}

void output(QPainter& p, QPointF a, QPointF b, const QString& text = QStringLiteral("u"))
{
    wire(p, {a, QPointF(150, a.y())});
    wire(p, {b, QPointF(150, b.y())});
    doubleArrow(p, QPointF(146, a.y() + 4), QPointF(146, b.y() - 4), accent, 1.1);
    label(p, QPointF(154, (a.y() + b.y()) / 2), text, 8, accent, true);
}

void dynamic(QPainter& p)
{
    incomingSound(p, 40, 60);
    // Pot magnet in section: back plate and front rim, the magnet disc and the
    // centre pole; the coil sits in the narrow gap between pole and rim.
    potMagnet(p, {.pot = QRectF(62, 24, 50, 72), .rim = 12, .back = 22, .magnet = QRectF(72, 44, 18, 32),
                  .pole = QRectF(56, 42, 16, 36)});
    // The coil's former joins it to the diaphragm, so the two move together.
    diaphragm(p, 40, 22, 98);
    p.setPen(pen(darkSteel, 1.4));
    p.drawLine(QPointF(43, 39), QPointF(60, 39));
    p.drawLine(QPointF(43, 81), QPointF(60, 81));
    winding(p, QRectF(60, 37, 10, 4), 4, false);
    winding(p, QRectF(60, 79, 10, 4), 4, false);
    // The voltage is induced in the coil: its two ends are the output.
    wire(p, {QPointF(60, 37), QPointF(60, 14), QPointF(124, 14), QPointF(124, 36)});
    wire(p, {QPointF(60, 83), QPointF(60, 106), QPointF(124, 106), QPointF(124, 84)});
    output(p, QPointF(124, 36), QPointF(124, 84));
}

void condenser(QPainter& p)
{
    incomingSound(p, 40, 60);
    diaphragm(p, 44, 22, 98);
    p.setPen(pen(ink, 1));
    p.setBrush(shaded(QRectF(58, 22, 8, 76), steel));
    p.drawRect(QRectF(58, 22, 8, 76));
    for (qreal y = 30; y < 95; y += 10) {
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(62, y), 1.6, 1.6);
    }
    label(p, QPointF(52, 110), QStringLiteral("C"), 9, ink, true);
    // The capacitor, the polarising source and the load resistor in one loop:
    // the charging current the diaphragm's motion drives through R gives the
    // output voltage across R.
    wire(p, {QPointF(46, 22), QPointF(46, 12), QPointF(100, 12), QPointF(100, 30)});
    body(p, QRectF(94, 30, 12, 26), 2, amber);
    label(p, QPointF(100, 43), QStringLiteral("R"), 7, ink, true);
    wire(p, {QPointF(66, 60), QPointF(82, 60), QPointF(82, 80)});
    p.setPen(pen(ink, 1.6));
    p.drawLine(QPointF(74, 80), QPointF(90, 80));
    p.drawLine(QPointF(78, 85), QPointF(86, 85));
    // Above the source, clear of the wires on either side.
    label(p, QPointF(91, 70), QStringLiteral("U₀"), 8, ink);
    wire(p, {QPointF(82, 85), QPointF(82, 100), QPointF(100, 100)});
    wire(p, {QPointF(100, 56), QPointF(100, 100)});
    output(p, QPointF(100, 12), QPointF(100, 100));
}

void carbon(QPainter& p)
{
    incomingSound(p, 40, 60);
    diaphragm(p, 44, 24, 96);
    p.setPen(pen(ink, 1.2));
    p.setBrush(shaded(QRectF(50, 34, 40, 52), steel));
    QPainterPath cup;
    cup.moveTo(50, 34);
    cup.lineTo(90, 34);
    cup.lineTo(90, 86);
    cup.lineTo(50, 86);
    cup.lineTo(50, 80);
    cup.lineTo(84, 80);
    cup.lineTo(84, 40);
    cup.lineTo(50, 40);
    cup.closeSubpath();
    p.drawPath(cup);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 6; ++column)
            p.drawEllipse(QPointF(53.5 + column * 5.2 + (row % 2) * 2.4, 43.5 + row * 4.6), 2.1, 2.1);
    p.setPen(pen(darkSteel, 1.4));
    p.drawLine(QPointF(47, 60), QPointF(51, 60));
    // The microphone, the battery and the load resistor in one loop: the
    // current the granules let through changes with the sound, and so does
    // the voltage it makes across R. Open terminals would carry no current.
    wire(p, {QPointF(90, 60), QPointF(110, 60), QPointF(110, 44)});
    p.setPen(pen(ink, 1.6));
    p.drawLine(QPointF(102, 44), QPointF(118, 44));
    p.drawLine(QPointF(106, 39), QPointF(114, 39));
    wire(p, {QPointF(110, 39), QPointF(110, 30), QPointF(124, 30)});
    wire(p, {QPointF(124, 30), QPointF(124, 54)});
    body(p, QRectF(118, 54, 12, 26), 2, amber);
    label(p, QPointF(124, 67), QStringLiteral("R"), 8, ink, true);
    wire(p, {QPointF(124, 80), QPointF(124, 104)});
    wire(p, {QPointF(44, 96), QPointF(44, 104), QPointF(124, 104)});
    output(p, QPointF(124, 30), QPointF(124, 104));
}

void ribbon(QPainter& p)
{
    p.setPen(pen(ink, 1));
    // Poles face each other across the ribbon's width: the field runs
    // through it, and the voltage is induced along its length, end to end.
    barMagnet(p, QRectF(44, 8, 70, 26), true, false);
    barMagnet(p, QRectF(44, 86, 70, 26), true, false);
    QPainterPath strip;
    strip.moveTo(52, 44);
    for (int i = 0; i < 12; ++i)
        strip.lineTo(52 + i * 4.5 + 2.25, i % 2 ? 44 : 76);
    p.setPen(pen(QColor(0xb0, 0xb6, 0xbc), 1.6));
    p.drawPath(strip);
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(0xd8, 0xdd, 0xe2));
    p.drawRect(QRectF(50, 44, 56, 32));
    QPainterPath folds;
    for (int i = 0; i <= 14; ++i) {
        folds.moveTo(50 + i * 4, 44);
        folds.lineTo(50 + i * 4, 76);
    }
    p.setPen(pen(QColor(0x8f, 0x98, 0xa2), 0.8));
    p.drawPath(folds);
    wire(p, {QPointF(106, 60), QPointF(128, 60), QPointF(128, 50)});
    wire(p, {QPointF(50, 60), QPointF(40, 60), QPointF(40, 116), QPointF(128, 116), QPointF(128, 76)});
    output(p, QPointF(128, 50), QPointF(128, 76));
    arrow(p, QPointF(33, 38), QPointF(33, 82), darkSteel, 1);
    label(p, QPointF(33, 32), QStringLiteral("B"), 8, ink, true);
    // Seen face on, the sound comes towards the viewer and the ribbon moves
    // into and out of the page: a dot in a circle marks that direction.
    towardsViewer(p, QPointF(78, 60), 5);
    label(p, QPointF(88, 60), QStringLiteral("v"), 7, accent, true, Qt::AlignLeft);
}

// The ribbon seen from the front, as the sound meets it: the poles left and
// right of it, the field across it, the voltage taken from its two ends.
void ribbonFront(QPainter& p)
{
    barMagnet(p, QRectF(30, 20, 28, 80), false, false);
    barMagnet(p, QRectF(92, 20, 28, 80), false, false);
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(0xd8, 0xdd, 0xe2));
    p.drawRect(QRectF(64, 14, 22, 92));
    QPainterPath folds;
    for (qreal y = 18; y < 106; y += 4) {
        folds.moveTo(64, y);
        folds.lineTo(86, y);
    }
    p.setPen(pen(QColor(0x8f, 0x98, 0xa2), 0.8));
    p.drawPath(folds);
    arrow(p, QPointF(58, 60), QPointF(92, 60), darkSteel, 1.2);
    label(p, QPointF(75, 54), QStringLiteral("B"), 8, ink, true);
    wire(p, {QPointF(75, 14), QPointF(75, 8), QPointF(134, 8), QPointF(134, 44)});
    wire(p, {QPointF(75, 106), QPointF(75, 112), QPointF(134, 112), QPointF(134, 76)});
    output(p, QPointF(134, 44), QPointF(134, 76));
}

void magnetic(QPainter& p)
{
    incomingSound(p, 40, 60);
    diaphragm(p, 44, 24, 96);
    // An iron armature on the diaphragm stands a small gap in front of both
    // poles of a U magnet. Its motion changes the gap and with it the flux
    // through the coils, which sit fixed on the poles.
    uMagnet(p, QRectF(62, 30, 56, 60), 10, 100);
    p.setPen(pen(darkSteel, 1.6));
    p.drawLine(QPointF(47, 60), QPointF(52, 60));
    p.setPen(pen(ink, 1));
    p.setBrush(shaded(QRectF(52, 28, 5, 64), steel, false));
    p.drawRect(QRectF(52, 28, 5, 64));
    winding(p, QRectF(68, 27, 20, 16), 5);
    winding(p, QRectF(68, 77, 20, 16), 5);
    // The two coils in series; their outer ends are the output.
    wire(p, {QPointF(68, 43), QPointF(68, 77)});
    wire(p, {QPointF(88, 27), QPointF(88, 18), QPointF(130, 18), QPointF(130, 42)});
    wire(p, {QPointF(88, 93), QPointF(88, 102), QPointF(130, 102), QPointF(130, 78)});
    output(p, QPointF(130, 42), QPointF(130, 78));
}

void electret(QPainter& p)
{
    incomingSound(p, 40, 60);
    // The capsule's can, open at the front so that the sound reaches the foil.
    p.setPen(pen(ink, 1.2));
    p.setBrush(shaded(QRectF(40, 24, 76, 72), steel, false));
    p.drawPolygon(QPolygonF{QPointF(40, 36), QPointF(40, 24), QPointF(116, 24), QPointF(116, 96), QPointF(40, 96),
                            QPointF(40, 84), QPointF(44, 84), QPointF(44, 92), QPointF(112, 92), QPointF(112, 28),
                            QPointF(44, 28), QPointF(44, 36)});
    diaphragm(p, 50, 30, 90, QColor(0xd9, 0x8a, 0x2b));
    for (qreal y = 36; y < 88; y += 8)
        label(p, QPointF(57.5, y), QStringLiteral("+"), 7.5, north, true);
    p.setPen(pen(ink, 1));
    p.setBrush(shaded(QRectF(62, 30, 6, 60), darkSteel));
    p.drawRect(QRectF(62, 30, 6, 60));
    // The foil's metal side touches the can; the can is the common lead.
    p.setPen(pen(darkSteel, 1.2));
    p.drawLine(QPointF(50, 30), QPointF(50, 28));
    // The built-in field-effect transistor that buffers the tiny charge
    // signal; its third lead goes to the can, the common of input and output.
    body(p, QRectF(80, 46, 24, 20), 3, plastic);
    label(p, QPointF(92, 56), QStringLiteral("FET"), 7.5, Qt::white, true);
    wire(p, {QPointF(68, 56), QPointF(80, 56)});
    wire(p, {QPointF(92, 66), QPointF(92, 92)});
    // The signal leaves through an insulating bushing in the can's wall.
    p.setPen(pen(ink, 0.8));
    p.setBrush(QColor(0xf2, 0xe6, 0xc8));
    p.drawRect(QRectF(110.5, 52, 7, 8));
    wire(p, {QPointF(104, 56), QPointF(124, 56), QPointF(124, 48)});
    wire(p, {QPointF(112, 84), QPointF(124, 84), QPointF(124, 76)});
    output(p, QPointF(124, 48), QPointF(124, 76));
}

void piezo(QPainter& p)
{
    incomingSound(p, 40, 60);
    diaphragm(p, 44, 24, 96);
    p.setPen(pen(darkSteel, 1.6));
    p.drawLine(QPointF(47, 60), QPointF(74, 60));
    p.save();
    p.translate(86, 60);
    p.rotate(90);
    const QRectF crystal(-30, -10, 60, 20);
    p.setPen(pen(ink, 1));
    p.setBrush(shaded(crystal, QColor(0x9f, 0xc9, 0xd8), false));
    p.drawRect(crystal);
    p.setBrush(shaded(QRectF(-30, -12, 60, 2), amber, false));
    p.drawRect(QRectF(-30, -12, 60, 2));
    p.drawRect(QRectF(-30, 10, 60, 2));
    p.restore();
    label(p, QPointF(86, 60), QStringLiteral("±"), 9, ink, true);
    body(p, QRectF(84, 90, 12, 10), 1, darkSteel);
    // Each electrode has its own lead: the front one over the crystal's top.
    wire(p, {QPointF(75, 32), QPointF(75, 22), QPointF(120, 22), QPointF(120, 42)});
    wire(p, {QPointF(97, 80), QPointF(120, 80), QPointF(120, 78)});
    output(p, QPointF(120, 42), QPointF(120, 78));
}

const bool registered = registerKind(QStringLiteral("microphone-cutaway:dynamic"), {160, 120}, dynamic)
    && registerKind(QStringLiteral("microphone-cutaway:condenser"), {160, 120}, condenser)
    && registerKind(QStringLiteral("microphone-cutaway:carbon"), {160, 120}, carbon)
    && registerKind(QStringLiteral("microphone-cutaway:ribbon"), {160, 120}, ribbon)
    && registerKind(QStringLiteral("microphone-cutaway:ribbonFront"), {160, 120}, ribbonFront)
    && registerKind(QStringLiteral("microphone-cutaway:magnetic"), {160, 120}, magnetic)
    && registerKind(QStringLiteral("microphone-cutaway:electret"), {160, 120}, electret)
    && registerKind(QStringLiteral("microphone-cutaway:piezo"), {160, 120}, piezo);

} // namespace

} // namespace veloran::art
