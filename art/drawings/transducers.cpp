// Electroacoustic transducers in principle: what moves, which field acts and
// which way the energy flows (receiver: sound in, voltage out; transmitter:
// current in, force out).

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "draw_kit.h"
#include "registry.h"

namespace veloran::art {

namespace {

using namespace kit;

void soundIn(QPainter& p, QPointF at) { soundWaves(p, at - QPointF(34, 0), 14, 7, 3, 0, 60); }
void soundOut(QPainter& p, QPointF at) { soundWaves(p, at, 10, 7, 3, 180, 60); }

// A lead drawn up to its terminal; only the terminal gets a solder dot, as
// the lead starts on a part, not at a junction.
void lead(QPainter& p, const QPolygonF& path)
{
    p.save();
    p.setPen(pen(ink, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(path);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(path.last(), 1.7, 1.7);
    p.restore();
}

// The output voltage between two terminals, one above the other.
void voltageMark(QPainter& p, QPointF top, QPointF bottom, const QString& text, qreal size)
{
    doubleArrow(p, top + QPointF(-4, 3), bottom + QPointF(-4, -3), accent, 1.1);
    label(p, QPointF(top.x() + 4, (top.y() + bottom.y()) / 2), text, size, accent, true, Qt::AlignLeft);
}

// The signal fed in between two terminals.
void signalMark(QPainter& p, QPointF top, QPointF bottom, const QString& text, qreal size)
{
    // A wave of sensible proportions, however far apart the terminals are.
    const qreal height = std::min<qreal>(bottom.y() - top.y() - 8, 18);
    sine(p, QRectF(top.x() - 6, (top.y() + bottom.y() - height) / 2, 12, height), 1.5, amber);
    label(p, QPointF(top.x() + 10, (top.y() + bottom.y()) / 2), text, size, amber.darker(130), true, Qt::AlignLeft);
}

// The gap of the electrodynamic transducer, drawn obliquely: what lies
// deeper in the page is drawn further up and to the right.
constexpr QPointF depth(12, -7);

// A magnet block, its south half on top and north half below, seen from the
// front with its top and right faces receding.
void magnetBlock(QPainter& p, const QRectF& front)
{
    const qreal middle = front.center().y();
    const QRectF upper(front.left(), front.top(), front.width(), front.height() / 2);
    const QRectF lower = upper.translated(0, front.height() / 2);
    p.setPen(pen(ink, 0.9));
    p.setBrush(south.lighter(115));
    p.drawPolygon(QPolygonF{front.topLeft(), front.topRight(), front.topRight() + depth, front.topLeft() + depth});
    p.setBrush(south.darker(135));
    p.drawPolygon(QPolygonF{front.topRight(), front.topRight() + depth, QPointF(front.right(), middle) + depth,
                            QPointF(front.right(), middle)});
    p.setBrush(north.darker(135));
    p.drawPolygon(QPolygonF{QPointF(front.right(), middle), QPointF(front.right(), middle) + depth,
                            front.bottomRight() + depth, front.bottomRight()});
    p.setBrush(shaded(upper, south));
    p.drawRect(upper);
    p.setBrush(shaded(lower, north));
    p.drawRect(lower);
    label(p, upper.center(), QStringLiteral("S"), 8, Qt::white, true);
    label(p, lower.center(), QStringLiteral("N"), 8, Qt::white, true);
}

// A straight conductor in the gap. It runs into the page, across the field B
// (downwards) and across its own motion with the diaphragm (left and right).
// Moving it gives a voltage (u = B·l·v), a current through it gives a force
// (F = B·i·l).
constexpr QPointF frontEnd(68, 50);
constexpr QPointF backEnd = frontEnd + depth;
constexpr qreal conductorRadius = 3;
constexpr QPointF upperTerminal(150, 28);
constexpr QPointF lowerTerminal(150, 74);

void dynamicPart(QPainter& p)
{
    // North face down, south face up: the field crosses the gap.
    magnetBlock(p, QRectF(54, 6, 50, 28));
    magnetBlock(p, QRectF(54, 66, 50, 28));
    const QColor field(0x9d, 0xa8, 0xb3);
    for (qreal x : {58.0, 78.0, 88.0, 98.0})
        arrow(p, QPointF(x, 36), QPointF(x, 65), field, 0.7);
    label(p, QPointF(50, 42), QStringLiteral("B"), 8.8, darkSteel, true);
    p.setPen(pen(QColor(0x7f, 0x8c, 0x99), 2.2));
    p.drawLine(QPointF(40, 14), QPointF(40, 82));
    // The stiff rod that carries the conductor with the diaphragm.
    p.setPen(pen(QColor(0x9d, 0xa8, 0xb3), 2.6));
    p.drawLine(QPointF(40, frontEnd.y()), frontEnd - QPointF(conductorRadius, 0));

    const QPointF along = depth / std::hypot(depth.x(), depth.y());
    const QPointF across(along.y(), -along.x());
    p.setPen(pen(copper.darker(150), 0.8));
    p.setBrush(copper.darker(115));
    p.drawEllipse(backEnd, conductorRadius, conductorRadius);
    p.setBrush(shaded(QRectF(frontEnd.x(), backEnd.y() - conductorRadius, depth.x(), -depth.y() + 2 * conductorRadius),
                      copper, false));
    p.drawPolygon(QPolygonF{frontEnd + across * conductorRadius, backEnd + across * conductorRadius,
                            backEnd - across * conductorRadius, frontEnd - across * conductorRadius});
    p.setBrush(copper.lighter(115));
    p.drawEllipse(frontEnd, conductorRadius, conductorRadius);
    label(p, (frontEnd + backEnd) / 2 + across * (conductorRadius + 5), QStringLiteral("l"), 8, copper.darker(160),
          true);
    // A lead from each end of the conductor; they part before the terminals.
    lead(p, {backEnd + QPointF(conductorRadius, 0), QPointF(120, backEnd.y()), QPointF(126, upperTerminal.y()),
             upperTerminal});
    lead(p, {frontEnd + QPointF(conductorRadius * 0.7, conductorRadius * 0.7), QPointF(frontEnd.x() + 6, 53),
             QPointF(120, 53), QPointF(126, lowerTerminal.y()), lowerTerminal});
}

void motionArrow(QPainter& p, const QString& text)
{
    doubleArrow(p, QPointF(30, 90), QPointF(50, 90), north, 1.2);
    label(p, QPointF(22, 90), text, 8, north, true);
}

void dynamicReceiver(QPainter& p)
{
    soundIn(p, QPointF(36, 46));
    dynamicPart(p);
    motionArrow(p, QStringLiteral("v"));
    voltageMark(p, upperTerminal, lowerTerminal, QStringLiteral("u = B·l·v"), 7.5);
}

void dynamicTransmitter(QPainter& p)
{
    soundOut(p, QPointF(38, 46));
    dynamicPart(p);
    motionArrow(p, QStringLiteral("F"));
    signalMark(p, upperTerminal, lowerTerminal, QStringLiteral("i"), 7.5);
    label(p, QPointF(160, 94), QStringLiteral("F = B·i·l"), 7.5, amber.darker(130), true);
}

void magnetic(QPainter& p)
{
    soundIn(p, QPointF(36, 50));
    p.setPen(pen(QColor(0x7f, 0x8c, 0x99), 2.2));
    p.drawLine(QPointF(40, 8), QPointF(40, 92));
    // Soft-iron armature on the diaphragm, facing both pole faces across the gap d.
    const QRectF armature(42, 16, 8, 68);
    p.setPen(pen(ink, 1));
    p.setBrush(shaded(armature, steel));
    p.drawRect(armature);
    // The magnet's arms end in the pole faces; north above, south below.
    const qreal face = 62;
    uMagnet(p, QRectF(face, 20, 46, 60), 10, face + 4.5);
    winding(p, QRectF(72, 14, 24, 22), 6);
    winding(p, QRectF(72, 64, 24, 22), 6);
    // One circuit: the coils joined in series inside the core's window,
    // their outer ends led round the outside of the core to the output.
    wire(p, {QPointF(73, 36), QPointF(73, 64)});
    wire(p, {QPointF(95, 14), QPointF(95, 8), QPointF(150, 8)});
    wire(p, {QPointF(95, 86), QPointF(95, 92), QPointF(150, 92)});
    voltageMark(p, QPointF(150, 8), QPointF(150, 92), QStringLiteral("u"), 7);
    // The gap d between the armature and the pole faces.
    p.setPen(pen(darkSteel, 0.6));
    p.drawLine(QPointF(armature.right(), armature.bottom() + 1), QPointF(armature.right(), 96));
    p.drawLine(QPointF(face, 81), QPointF(face, 96));
    doubleArrow(p, QPointF(armature.right(), 93), QPointF(face, 93), darkSteel, 0.9);
    label(p, QPointF(66, 93), QStringLiteral("d"), 7, darkSteel, true, Qt::AlignLeft);
    label(p, QPointF(146, 100), QStringLiteral("u = N·B·S·v / d"), 7, accent, true);
}

// Two plates, one fixed, one moving; a polarising voltage U₀ across them
// through the resistor R, on which the signal is taken.
constexpr qreal membrane = 30;
constexpr qreal fixedPlate = 54;
constexpr qreal batteryX = 86;
constexpr qreal upperNode = 50;
constexpr qreal lowerNode = 98;
constexpr qreal terminalX = 118;
constexpr qreal textSize = 9;

void plates(QPainter& p)
{
    p.setPen(pen(QColor(0x7f, 0x8c, 0x99), 2.4));
    QPainterPath moving;
    moving.moveTo(membrane, 14);
    moving.quadTo(membrane + 6, 64, membrane, 114);
    p.setBrush(Qt::NoBrush);
    p.drawPath(moving);
    const QRectF fixed(fixedPlate, 14, 8, 100);
    p.setPen(pen(ink, 1));
    p.setBrush(shaded(fixed, steel));
    p.drawRect(fixed);
    p.setPen(pen(darkSteel, 0.6));
    p.drawLine(QPointF(membrane, 116), QPointF(membrane, 126));
    p.drawLine(QPointF(fixedPlate, 116), QPointF(fixedPlate, 126));
    doubleArrow(p, QPointF(membrane, 122), QPointF(fixedPlate, 122), darkSteel, 0.9);
    label(p, QPointF((membrane + fixedPlate) / 2, 132), QStringLiteral("d"), textSize, darkSteel, true);
    wire(p, {QPointF(membrane, 14), QPointF(membrane, 6), QPointF(batteryX, 6), QPointF(batteryX, 34)});
    p.setPen(pen(ink, 1.6));
    p.drawLine(QPointF(batteryX - 8, 34), QPointF(batteryX + 8, 34));
    p.drawLine(QPointF(batteryX - 4, 39), QPointF(batteryX + 4, 39));
    label(p, QPointF(batteryX + 11, 34), QStringLiteral("U₀"), textSize, ink, false, Qt::AlignLeft);
    // The upper output is taken from the node between U₀ and R.
    wire(p, {QPointF(batteryX, 39), QPointF(batteryX, upperNode)});
    wire(p, {QPointF(batteryX, upperNode), QPointF(batteryX, 60)});
    body(p, QRectF(batteryX - 6, 60, 12, 24), 2, amber);
    label(p, QPointF(batteryX - 16, 72), QStringLiteral("R"), textSize, ink, true);
    wire(p, {QPointF(batteryX, 84), QPointF(batteryX, lowerNode)});
    wire(p, {QPointF(fixed.right(), 106), QPointF(fixed.right() + 10, 106), QPointF(fixed.right() + 10, lowerNode),
             QPointF(batteryX, lowerNode)});
    wire(p, {QPointF(batteryX, upperNode), QPointF(terminalX, upperNode)});
    wire(p, {QPointF(batteryX, lowerNode), QPointF(terminalX, lowerNode)});
}

void staticReceiver(QPainter& p)
{
    soundIn(p, QPointF(membrane - 4, 64));
    plates(p);
    voltageMark(p, QPointF(terminalX, upperNode), QPointF(terminalX, lowerNode), QStringLiteral("u"), textSize);
    label(p, QPointF(98, 124), QStringLiteral("u = U₀·y / d"), textSize, accent, true);
}

void staticTransmitter(QPainter& p)
{
    soundOut(p, QPointF(membrane - 2, 64));
    plates(p);
    signalMark(p, QPointF(terminalX, upperNode), QPointF(terminalX, lowerNode), QStringLiteral("u"), textSize);
    label(p, QPointF(98, 124), QStringLiteral("F = U₀·C·u / d"), textSize, amber.darker(130), true);
}

// --- crystal plates, drawn along a bent centre line ---

// The centre line of a bent plate (a quadratic curve) and its normal, which
// points downwards for a plate lying left to right.
struct Bend {
    QPointF start, control, end;

    QPointF at(qreal t) const { return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end; }
    QPointF normal(qreal t) const
    {
        const QPointF tangent = 2 * (1 - t) * (control - start) + 2 * t * (end - control);
        const qreal length = std::hypot(tangent.x(), tangent.y());
        return QPointF(-tangent.y(), tangent.x()) / length;
    }
    // A point `offset` below the centre line (above it when negative).
    QPointF beside(qreal t, qreal offset) const { return at(t) + normal(t) * offset; }
    QPolygonF face(qreal offset) const
    {
        QPolygonF points;
        for (int i = 0; i <= 40; ++i)
            points << beside(i / 40.0, offset);
        return points;
    }
};

const QColor crystal(0x9f, 0xc9, 0xd8);
constexpr qreal signSize = 8;

// One plate between the faces at offsets `upper` and `lower`, with electrodes
// on both faces and its charges along them: `topPositive` says which face is +.
void crystalPlate(QPainter& p, const Bend& bend, qreal upper, qreal lower, bool topPositive)
{
    QPolygonF outline = bend.face(upper);
    const QPolygonF bottom = bend.face(lower);
    for (auto point = bottom.crbegin(); point != bottom.crend(); ++point)
        outline << *point;
    p.setPen(pen(ink, 1));
    p.setBrush(shaded(outline.boundingRect(), crystal, false));
    p.drawPolygon(outline);
    p.setPen(pen(amber.darker(120), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(bend.face(upper - 1));
    p.drawPolyline(bend.face(lower + 1));
    const QString plus = QStringLiteral("+");
    const QString minus = QStringLiteral("−");
    for (qreal t = 0.12; t < 0.95; t += 0.15) {
        label(p, bend.beside(t, upper + 4.2), topPositive ? plus : minus, signSize, topPositive ? north : south, true);
        label(p, bend.beside(t, lower - 4.2), topPositive ? minus : plus, signSize, topPositive ? south : north, true);
    }
}

// Wedges under the ends of a plate that rests on them.
void supports(QPainter& p, const Bend& bend, qreal lower)
{
    p.setPen(pen(ink, 0.8));
    p.setBrush(darkSteel);
    for (qreal t : {0.07, 0.93}) {
        const QPointF tip = bend.beside(t, lower + 1.5);
        p.drawPolygon(QPolygonF{tip, tip + QPointF(-5, 8), tip + QPointF(5, 8)});
    }
}

constexpr qreal half = 10;
constexpr qreal piezoText = 10;

void piezoReceiver(QPainter& p)
{
    // Pressed in the middle, the plate resting on its ends sags.
    const qreal sag = 12;
    const qreal level = 56;
    const Bend bend{QPointF(30, level), QPointF(70, level + 2 * sag), QPointF(110, level)};
    supports(p, bend, half);
    crystalPlate(p, bend, -half, half, true);
    // Where the top face was before the force bent the plate; y is how far
    // it has gone down.
    const qreal rest = level - half - 1;
    p.setPen(pen(darkSteel, 0.8, Qt::DashLine));
    p.drawLine(QPointF(bend.beside(0, -half - 1).x(), rest), QPointF(bend.beside(1, -half - 1).x(), rest));
    const QPointF pressed = bend.beside(0.5, -half - 2.5);
    arrow(p, QPointF(pressed.x(), 10), pressed, north, 1.6);
    label(p, QPointF(pressed.x() - 9, 16), QStringLiteral("F"), piezoText, north, true);
    const QPointF moved = bend.beside(0.64, -half - 2.5);
    arrow(p, QPointF(moved.x(), rest), moved, accent, 1);
    label(p, QPointF(moved.x() + 7, rest - 6), QStringLiteral("y"), piezoText, accent, true);
    const QPointF top = bend.beside(1, -half - 1);
    const QPointF bottom = bend.beside(1, half + 1);
    wire(p, {top, QPointF(124, top.y())});
    wire(p, {bottom, QPointF(124, bottom.y())});
    voltageMark(p, QPointF(124, top.y()), QPointF(124, bottom.y()), QStringLiteral("u"), piezoText);
    label(p, QPointF(70, 100), QStringLiteral("u = k·y"), piezoText, accent, true);
}

void piezoTransmitter(QPainter& p)
{
    // The voltage bows the plate; it pushes on the air above.
    const qreal bow = 7;
    const Bend bend{QPointF(30, 62), QPointF(70, 62 - 2 * bow), QPointF(110, 62)};
    supports(p, bend, half);
    crystalPlate(p, bend, -half, half, true);
    const QPointF top = bend.beside(1, -half - 1);
    const QPointF bottom = bend.beside(1, half + 1);
    wire(p, {top, QPointF(122, top.y())});
    wire(p, {bottom, QPointF(122, bottom.y())});
    signalMark(p, QPointF(122, top.y()), QPointF(122, bottom.y()), QStringLiteral("u"), piezoText);
    soundWaves(p, QPointF(70, 34), 8, 7, 3, 90, 70);
    label(p, QPointF(70, 100), QStringLiteral("F = k·u"), piezoText, amber.darker(130), true);
}

void piezoTwin(QPainter& p)
{
    // Two plates glued face to face, clamped at the left: pushed at the free
    // end, one stretches and the other shrinks. Poled against each other, both
    // then show the same signs top and bottom, so in series, taken from the
    // outer electrodes, their voltages add.
    const qreal drop = 16;
    const Bend bend{QPointF(30, 58), QPointF(72, 58), QPointF(112, 58 + drop)};
    crystalPlate(p, bend, -2 * half, 0, true);
    crystalPlate(p, bend, 0, 2 * half, true);
    body(p, QRectF(18, 24, 14, 68), 2, darkSteel);
    const QPointF pushed = bend.beside(0.94, -2 * half - 2.5);
    arrow(p, pushed - QPointF(0, 22), pushed, north, 1.6);
    label(p, pushed - QPointF(9, 16), QStringLiteral("F"), piezoText, north, true);
    const QPointF upper = bend.beside(1, -2 * half - 1);
    const QPointF lower = bend.beside(1, 2 * half + 1);
    const qreal terminal = 138;
    wire(p, {upper, QPointF(terminal - 8, upper.y()), QPointF(terminal - 8, upper.y() - 6), QPointF(terminal, upper.y() - 6)});
    wire(p, {lower, QPointF(terminal - 8, lower.y()), QPointF(terminal - 8, lower.y() + 6), QPointF(terminal, lower.y() + 6)});
}

const bool registered = registerKind(QStringLiteral("transducer:dynamicReceiver"), {190, 100}, dynamicReceiver)
    && registerKind(QStringLiteral("transducer:dynamicTransmitter"), {190, 100}, dynamicTransmitter)
    && registerKind(QStringLiteral("transducer:magnetic"), {190, 106}, magnetic)
    && registerKind(QStringLiteral("transducer:staticReceiver"), {140, 140}, staticReceiver)
    && registerKind(QStringLiteral("transducer:staticTransmitter"), {140, 140}, staticTransmitter)
    && registerKind(QStringLiteral("transducer:piezoReceiver"), {140, 110}, piezoReceiver)
    && registerKind(QStringLiteral("transducer:piezoTransmitter"), {140, 110}, piezoTransmitter)
    && registerKind(QStringLiteral("transducer:piezoTwin"), {140, 110}, piezoTwin);

} // namespace

} // namespace veloran::art
