// Electroacoustic transducers in principle: what moves, which field acts and
// which way the energy flows (receiver: sound in, voltage out; transmitter:
// current in, force out).

#include <QPainterPath>

#include "draw_kit.h"
#include "registry.h"

namespace veloran::art {

namespace {

using namespace kit;

void soundIn(QPainter& p, QPointF at) { soundWaves(p, at - QPointF(34, 0), 14, 7, 3, 0, 60); }
void soundOut(QPainter& p, QPointF at) { soundWaves(p, at, 10, 7, 3, 180, 60); }

void voltageOut(QPainter& p, QPointF top, QPointF bottom, const QString& text)
{
    wire(p, {top, QPointF(150, top.y())});
    wire(p, {bottom, QPointF(150, bottom.y())});
    doubleArrow(p, QPointF(146, top.y() + 3), QPointF(146, bottom.y() - 3), accent, 1.1);
    label(p, QPointF(154, (top.y() + bottom.y()) / 2), text, 7, accent, true, Qt::AlignLeft);
}

void currentIn(QPainter& p, QPointF top, QPointF bottom, const QString& text)
{
    wire(p, {top, QPointF(150, top.y())});
    wire(p, {bottom, QPointF(150, bottom.y())});
    sine(p, QRectF(144, top.y() + 4, 12, bottom.y() - top.y() - 8), 1.5, amber);
    label(p, QPointF(158, (top.y() + bottom.y()) / 2), text, 7, amber.darker(130), true, Qt::AlignLeft);
}

// A conductor in the gap of a magnet: moving it gives a voltage (u = B·l·v),
// a current through it gives a force (F = B·i·l).
void dynamicPart(QPainter& p)
{
    // North face down, south face up: the field crosses the gap.
    barMagnet(p, QRectF(54, 6, 50, 18), true, false);
    barMagnet(p, QRectF(54, 66, 50, 18), true, false);
    p.setPen(pen(QColor(0x9d, 0xa8, 0xb3), 0.8));
    for (qreal x = 60; x < 104; x += 8)
        arrow(p, QPointF(x, 26), QPointF(x, 62), QColor(0x9d, 0xa8, 0xb3), 0.7);
    winding(p, QRectF(64, 38, 32, 12), 6);
    p.setPen(pen(QColor(0x7f, 0x8c, 0x99), 2.2));
    p.drawLine(QPointF(40, 14), QPointF(40, 76));
    p.setPen(pen(darkSteel, 1.2));
    p.drawLine(QPointF(40, 44), QPointF(64, 44));
}

void dynamicReceiver(QPainter& p)
{
    soundIn(p, QPointF(36, 44));
    dynamicPart(p);
    doubleArrow(p, QPointF(34, 86), QPointF(50, 86), north, 1.2);
    label(p, QPointF(42, 94), QStringLiteral("v"), 6.5, north, true);
    voltageOut(p, QPointF(96, 40), QPointF(96, 48), QStringLiteral("u = B·l·v"));
}

void dynamicTransmitter(QPainter& p)
{
    soundOut(p, QPointF(38, 44));
    dynamicPart(p);
    doubleArrow(p, QPointF(34, 86), QPointF(50, 86), north, 1.2);
    label(p, QPointF(42, 94), QStringLiteral("F"), 6.5, north, true);
    currentIn(p, QPointF(96, 40), QPointF(96, 48), QStringLiteral("F = B·i·l"));
}

void magnetic(QPainter& p)
{
    soundIn(p, QPointF(36, 50));
    p.setPen(pen(QColor(0x7f, 0x8c, 0x99), 2.2));
    p.drawLine(QPointF(40, 10), QPointF(40, 90));
    p.setPen(pen(ink, 1));
    p.setBrush(shaded(QRectF(44, 44, 10, 12), steel, false));
    p.drawRect(QRectF(42, 44, 12, 12));
    QPainterPath core;
    core.addRect(QRectF(58, 20, 50, 10));
    core.addRect(QRectF(58, 70, 50, 10));
    core.addRect(QRectF(98, 20, 10, 60));
    p.setBrush(shaded(QRectF(58, 20, 50, 60), north, false));
    p.drawPath(core.simplified());
    winding(p, QRectF(66, 14, 24, 22), 6);
    winding(p, QRectF(66, 64, 24, 22), 6);
    label(p, QPointF(56, 100), QStringLiteral("d"), 7, darkSteel, true);
    doubleArrow(p, QPointF(44, 96), QPointF(58, 96), darkSteel, 0.9);
    voltageOut(p, QPointF(90, 25), QPointF(90, 75), QStringLiteral("u"));
    label(p, QPointF(146, 92), QStringLiteral("u = N·B·S·v / d"), 7, accent, true);
}

// Two plates, one fixed, one moving; a polarising voltage U₀ across them.
void plates(QPainter& p)
{
    p.setPen(pen(QColor(0x7f, 0x8c, 0x99), 2.4));
    QPainterPath moving;
    moving.moveTo(40, 10);
    moving.quadTo(46, 60, 40, 110);
    p.setBrush(Qt::NoBrush);
    p.drawPath(moving);
    p.setPen(pen(ink, 1));
    p.setBrush(shaded(QRectF(64, 10, 8, 100), steel));
    p.drawRect(QRectF(64, 10, 8, 100));
    doubleArrow(p, QPointF(44, 118), QPointF(64, 118), darkSteel, 0.9);
    label(p, QPointF(54, 126), QStringLiteral("d"), 7, darkSteel, true);
    wire(p, {QPointF(40, 10), QPointF(40, 2), QPointF(100, 2), QPointF(100, 36)});
    p.setPen(pen(ink, 1.6));
    p.drawLine(QPointF(92, 36), QPointF(108, 36));
    p.drawLine(QPointF(96, 41), QPointF(104, 41));
    label(p, QPointF(116, 38), QStringLiteral("U₀"), 7);
    wire(p, {QPointF(100, 41), QPointF(100, 56)});
    body(p, QRectF(94, 56, 12, 22), 2, amber);
    wire(p, {QPointF(100, 78), QPointF(100, 90)});
    wire(p, {QPointF(72, 100), QPointF(84, 100), QPointF(84, 90), QPointF(100, 90)});
}

void staticReceiver(QPainter& p)
{
    soundIn(p, QPointF(36, 60));
    plates(p);
    voltageOut(p, QPointF(106, 62), QPointF(100, 90), QStringLiteral("u"));
    label(p, QPointF(130, 118), QStringLiteral("u = U₀·y / d"), 7.5, accent, true);
}

void staticTransmitter(QPainter& p)
{
    soundOut(p, QPointF(38, 60));
    plates(p);
    currentIn(p, QPointF(106, 62), QPointF(100, 90), QStringLiteral("u"));
    label(p, QPointF(126, 118), QStringLiteral("F = U₀·C·u / d"), 7.5, amber.darker(130), true);
}

// A crystal plate between electrodes; pressure gives charge, voltage gives strain.
void crystalPlate(QPainter& p, qreal bend)
{
    p.setPen(pen(ink, 1));
    QPainterPath plate;
    plate.moveTo(30, 50);
    plate.quadTo(70, 50 - bend, 110, 50);
    plate.lineTo(110, 74);
    plate.quadTo(70, 74 - bend, 30, 74);
    plate.closeSubpath();
    p.setBrush(shaded(QRectF(30, 40, 80, 34), QColor(0x9f, 0xc9, 0xd8), false));
    p.drawPath(plate);
    p.setPen(pen(amber.darker(120), 2.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath top;
    top.moveTo(30, 49);
    top.quadTo(70, 49 - bend, 110, 49);
    p.drawPath(top);
    QPainterPath bottom;
    bottom.moveTo(30, 75);
    bottom.quadTo(70, 75 - bend, 110, 75);
    p.drawPath(bottom);
    for (qreal x = 40; x < 106; x += 12) {
        label(p, QPointF(x, 56 - bend * 0.8), QStringLiteral("+"), 6, north, true);
        label(p, QPointF(x, 68 - bend * 0.8), QStringLiteral("−"), 7, south, true);
    }
}

void piezoReceiver(QPainter& p)
{
    arrow(p, QPointF(70, 10), QPointF(70, 36), north, 1.6);
    label(p, QPointF(84, 16), QStringLiteral("F"), 7, north, true);
    crystalPlate(p, 8);
    wire(p, {QPointF(110, 49), QPointF(126, 49)});
    wire(p, {QPointF(110, 75), QPointF(126, 75)});
    doubleArrow(p, QPointF(122, 52), QPointF(122, 72), accent, 1);
    label(p, QPointF(70, 100), QStringLiteral("u = k·y"), 8, accent, true);
}

void piezoTransmitter(QPainter& p)
{
    crystalPlate(p, 8);
    wire(p, {QPointF(110, 49), QPointF(126, 49)});
    wire(p, {QPointF(110, 75), QPointF(126, 75)});
    sine(p, QRectF(120, 53, 10, 18), 1.5, amber);
    soundWaves(p, QPointF(70, 36), 8, 7, 3, 90, 70);
    label(p, QPointF(70, 100), QStringLiteral("F = k·u"), 8, amber.darker(130), true);
}

void piezoTwin(QPainter& p)
{
    // Two plates glued with opposite polarity: one stretches, the other shrinks, so the pair bends.
    p.save();
    p.translate(0, -12);
    crystalPlate(p, 14);
    p.restore();
    p.save();
    p.translate(0, 14);
    crystalPlate(p, 14);
    p.restore();
    arrow(p, QPointF(70, 8), QPointF(70, 24), north, 1.6);
    wire(p, {QPointF(110, 37), QPointF(126, 37), QPointF(126, 89), QPointF(110, 89)});
    wire(p, {QPointF(110, 63), QPointF(132, 63)});
    body(p, QRectF(18, 30, 12, 66), 2, darkSteel);
}

const bool registered = registerKind(QStringLiteral("transducer:dynamicReceiver"), {190, 100}, dynamicReceiver)
    && registerKind(QStringLiteral("transducer:dynamicTransmitter"), {190, 100}, dynamicTransmitter)
    && registerKind(QStringLiteral("transducer:magnetic"), {190, 106}, magnetic)
    && registerKind(QStringLiteral("transducer:staticReceiver"), {170, 130}, staticReceiver)
    && registerKind(QStringLiteral("transducer:staticTransmitter"), {170, 130}, staticTransmitter)
    && registerKind(QStringLiteral("transducer:piezoReceiver"), {140, 110}, piezoReceiver)
    && registerKind(QStringLiteral("transducer:piezoTransmitter"), {140, 110}, piezoTransmitter)
    && registerKind(QStringLiteral("transducer:piezoTwin"), {140, 110}, piezoTwin);

} // namespace

} // namespace veloran::art
