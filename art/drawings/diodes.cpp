// Semiconductor diodes: the parts (rectifier, LEDs, laser and photodiode)
// and what goes on at their PN junction.

#include <QPainterPath>

#include "draw_kit.h"
#include "registry.h"

namespace veloran::art {

namespace {

using namespace kit;

void part(QPainter& p)
{
    // The letters stand at the ends of the leads: anode left, cathode (the
    // band) right.
    p.setPen(pen(darkSteel, 2));
    p.drawLine(QPointF(18, 20), QPointF(162, 20));
    body(p, QRectF(60, 6, 60, 28), 5, QColor(0x22, 0x22, 0x26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd8, 0xdc, 0xe0));
    p.drawRect(QRectF(104, 6, 7, 28));
    label(p, QPointF(9, 20), QStringLiteral("A"), 10, ink, true);
    label(p, QPointF(171, 20), QStringLiteral("K"), 10, ink, true);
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


// The colour of the light is set by the semiconductor: each LED lit, with its
// material and the wavelength it gives.
void ledColours(QPainter& p)
{
    const struct {
        QColor colour;
        const char* material;
        const char* wavelength;
    } kinds[] = {
        {QColor(0xe2, 0x2b, 0x2b), "GaAsP", "650 nm"},
        {QColor(0xf2, 0xb8, 0x1c), "GaAsP", "590 nm"},
        {QColor(0x3c, 0xc0, 0x3a), "GaP", "565 nm"},
        {QColor(0x2f, 0x6a, 0xe8), "GaN", "470 nm"},
    };
    for (int i = 0; i < 4; ++i) {
        const qreal x = 26 + i * 46;
        led(p, QPointF(x, 82), 1.05, kinds[i].colour, true);
        label(p, QPointF(x, 126), QString::fromLatin1(kinds[i].material), 7.5, ink, true);
        label(p, QPointF(x, 137), QString::fromLatin1(kinds[i].wavelength), 6.5, darkSteel);
    }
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

// The light leaves the chip as a widening cone; a lens gathers it into a
// narrow parallel beam. A lens that makes the light parallel leaves it as
// wide as the cone where it meets the lens: the beam is drawn that wide.
void laserBeam(QPainter& p)
{
    // Room at the left for the can's legs, which point backwards once it is turned.
    p.translate(20, 0);
    p.save();
    p.translate(34, 60);
    p.rotate(90);
    laserCan(p, QPointF(0, 0), 1.0);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0x40, 0x40, 110));
    p.drawPolygon(QPolygonF{QPointF(58, 59), QPointF(96, 54), QPointF(96, 66), QPointF(58, 61)});
    p.setPen(pen(darkSteel, 1));
    p.setBrush(glass);
    p.drawEllipse(QRectF(92, 40, 10, 40));
    p.setPen(pen(darkSteel, 1.4));
    p.drawLine(QPointF(97, 38), QPointF(97, 34));
    p.drawLine(QPointF(97, 82), QPointF(97, 86));
    QLinearGradient beam(QPointF(102, 0), QPointF(176, 0));
    beam.setColorAt(0, QColor(0xff, 0x20, 0x20, 240));
    beam.setColorAt(1, QColor(0xff, 0x20, 0x20, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(beam);
    p.drawRect(QRectF(101, 54, 75, 12));
    label(p, QPointF(97, 96), QStringLiteral("čočka"), 6.5, darkSteel);
    label(p, QPointF(140, 75), QStringLiteral("laserový paprsek"), 6.5, darkSteel);
}

// The chip cut open: the junction between P and N, closed at both ends by
// polished faces that reflect the light to and fro; part of it leaves
// through the lower face as the beam.
void laserResonator(QPainter& p)
{
    const QRectF pLayer(45, 24, 20, 118), active(65, 24, 8, 118), nLayer(73, 24, 20, 118);
    const qreal junction = active.center().x();
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(0xf6, 0xd6, 0xd6));
    p.drawRect(pLayer);
    p.setBrush(QColor(0xd6, 0xe3, 0xf6));
    p.drawRect(nLayer);
    p.setBrush(QColor(0xf6, 0xb0, 0x5a));
    p.drawRect(active);
    body(p, QRectF(38, 24, 7, 118), 1, steel);
    body(p, QRectF(93, 24, 7, 118), 1, steel);
    label(p, QPointF(pLayer.center().x(), 70), QStringLiteral("P"), 10, north, true);
    label(p, QPointF(nLayer.center().x(), 70), QStringLiteral("N"), 10, south, true);
    label(p, QPointF(41.5, 14), QStringLiteral("+"), 10, north, true);
    label(p, QPointF(96.5, 14), QStringLiteral("−"), 11, south, true);
    // The polished end faces: the upper one reflects all, the lower one lets part through.
    const qreal upperFace = 23, lowerFace = 143;
    p.setPen(pen(QColor(0x7d, 0x8a, 0x96), 3));
    p.drawLine(QPointF(pLayer.left(), upperFace), QPointF(nLayer.right(), upperFace));
    p.setPen(pen(QColor(0x7d, 0x8a, 0x96), 3, Qt::DashLine));
    p.drawLine(QPointF(pLayer.left(), lowerFace), QPointF(nLayer.right(), lowerFace));
    // Light running to and fro in the junction.
    for (int i = 0; i < 3; ++i) {
        const qreal y = 40 + i * 32;
        arrow(p, QPointF(junction - 1.5, y), QPointF(junction - 1.5, y + 18), QColor(0xd0, 0x10, 0x10), 1.1);
        arrow(p, QPointF(junction + 1.5, y + 22), QPointF(junction + 1.5, y + 4), QColor(0xd0, 0x10, 0x10), 1.1);
    }
    QLinearGradient beam(QPointF(0, 145), QPointF(0, 186));
    beam.setColorAt(0, QColor(0xff, 0x20, 0x20, 240));
    beam.setColorAt(1, QColor(0xff, 0x20, 0x20, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(beam);
    p.drawRect(QRectF(junction - 3, 145, 6, 41));

    // One name for both end faces, a leader to each of them; each leader
    // ends on its face with a dot.
    const qreal textSize = 9;
    const qreal textX = 112;
    label(p, QPointF(textX, 73), QStringLiteral("vyleštěné"), textSize, ink, false, Qt::AlignLeft);
    label(p, QPointF(textX, 84), QStringLiteral("čelní"), textSize, ink, false, Qt::AlignLeft);
    label(p, QPointF(textX, 95), QStringLiteral("plochy"), textSize, ink, false, Qt::AlignLeft);
    const QPointF upperEnd(84, upperFace), lowerEnd(84, lowerFace);
    p.setPen(pen(ink, 0.8));
    p.drawLine(QPointF(textX - 2, 70), upperEnd);
    p.drawLine(QPointF(textX - 2, 98), lowerEnd);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(upperEnd, 1.6, 1.6);
    p.drawEllipse(lowerEnd, 1.6, 1.6);

    p.setPen(pen(ink, 0.8));
    p.drawLine(QPointF(junction, 104), QPointF(30, 112));
    label(p, QPointF(18, 117), QStringLiteral("přechod"), textSize, ink);
    label(p, QPointF(18, 128), QStringLiteral("PN"), textSize, ink);
    label(p, QPointF(junction + 8, 170), QStringLiteral("paprsek"), textSize, ink, false, Qt::AlignLeft);
}

// --- the PN junction in a circuit ---

void hole(QPainter& p, QPointF at)
{
    p.setPen(pen(north, 1.1));
    p.setBrush(Qt::white);
    p.drawEllipse(at, 3, 3);
}

void electron(QPainter& p, QPointF at)
{
    p.setPen(Qt::NoPen);
    p.setBrush(south);
    p.drawEllipse(at, 2.6, 2.6);
}

// Battery plates across the bottom wire: the long thin one is the positive pole.
void battery(QPainter& p, qreal x, qreal y, bool positiveLeft)
{
    const qreal longX = positiveLeft ? x - 4 : x + 4;
    const qreal shortX = positiveLeft ? x + 4 : x - 4;
    p.setPen(pen(ink, 1.6));
    p.drawLine(QPointF(longX, y - 11), QPointF(longX, y + 11));
    p.setPen(pen(ink, 3.6));
    p.drawLine(QPointF(shortX, y - 6), QPointF(shortX, y + 6));
    label(p, QPointF(longX, y - 18), QStringLiteral("+"), 9, north, true);
    label(p, QPointF(shortX, y - 18), QStringLiteral("−"), 10, south, true);
}

// A P and an N region between two electrodes, wired to a battery. Forward:
// both kinds of carrier are driven into the junction and current flows;
// reverse: they are drawn off to the electrodes and leave an empty layer.
void junctionCircuit(QPainter& p, bool forward)
{
    const QRectF pSide(30, 22, 45, 38), nSide(75, 22, 45, 38);
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(0xf6, 0xd6, 0xd6));
    p.drawRect(pSide);
    p.setBrush(QColor(0xd6, 0xe3, 0xf6));
    p.drawRect(nSide);
    if (!forward) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf2, 0xf2, 0xee));
        p.drawRect(QRectF(58, 22.5, 34, 37));
        p.setPen(pen(darkSteel, 0.8, Qt::DashLine));
        p.drawLine(QPointF(58, 22.5), QPointF(58, 59.5));
        p.drawLine(QPointF(92, 22.5), QPointF(92, 59.5));
    }
    p.setPen(pen(darkSteel, 0.8, Qt::DotLine));
    p.drawLine(QPointF(75, 22.5), QPointF(75, 59.5));
    body(p, QRectF(23, 19, 7, 44), 1, steel);
    body(p, QRectF(120, 19, 7, 44), 1, steel);
    label(p, QPointF(40, 70), QStringLiteral("P"), 9, north, true);
    label(p, QPointF(110, 70), QStringLiteral("N"), 9, south, true);

    const qreal rows[] = {29, 41, 53};
    for (int row = 0; row < 3; ++row) {
        const qreal y = rows[row];
        const qreal shift = row % 2 ? 5 : 0;
        if (forward) {
            // Rows staggered so no two carriers touch; in the middle row a
            // hole and an electron have just crossed the junction.
            if (row % 2) {
                for (qreal x : {40.0, 50.5, 61.0})
                    hole(p, QPointF(x, y));
                electron(p, QPointF(70.5, y));
                hole(p, QPointF(80, y));
                for (qreal x : {89.5, 100.0, 110.5})
                    electron(p, QPointF(x, y));
            } else {
                for (qreal x : {37.0, 48.0, 59.0, 70.0})
                    hole(p, QPointF(x, y));
                for (qreal x : {81.0, 92.0, 103.0, 114.0})
                    electron(p, QPointF(x, y));
            }
        } else {
            for (qreal x : {36.0, 46.0, 54.0})
                hole(p, QPointF(x - shift * 0.4, y));
            for (qreal x : {97.0, 105.0, 114.0})
                electron(p, QPointF(x + shift * 0.4, y));
        }
    }
    // Which way the carriers are driven.
    const qreal toward = forward ? 1 : -1;
    arrow(p, QPointF(52 - 10 * toward, 12), QPointF(52 + 10 * toward, 12), north, 1.3);
    arrow(p, QPointF(98 + 10 * toward, 12), QPointF(98 - 10 * toward, 12), south, 1.3);

    wire(p, {QPointF(26.5, 63), QPointF(26.5, 104), QPointF(66, 104)});
    wire(p, {QPointF(123.5, 63), QPointF(123.5, 104), QPointF(84, 104)});
    p.setPen(pen(ink, 1.3));
    p.drawLine(QPointF(66, 104), QPointF(71, 104));
    p.drawLine(QPointF(79, 104), QPointF(84, 104));
    battery(p, 75, 104, forward);
    if (forward) {
        arrow(p, QPointF(26.5, 96), QPointF(26.5, 74), accent, 1.6);
        label(p, QPointF(16, 86), QStringLiteral("I"), 9, accent, true);
    } else {
        label(p, QPointF(2, 86), QStringLiteral("I ≈ 0"), 8.5, north, true, Qt::AlignLeft);
    }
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

// Light falling through the window onto the reverse-biased junction frees
// electrons; the field of the junction drives them and the holes apart, and
// the meter shows the photocurrent.

// A small diode symbol, its bar (the cathode) to the right of `centre`.
void diodeSymbolAt(QPainter& p, QPointF centre)
{
    p.setPen(pen(ink, 1.4));
    p.drawLine(centre - QPointF(22, 0), centre + QPointF(22, 0));
    p.setBrush(ink);
    p.drawPolygon(QPolygonF{centre + QPointF(-7, -8), centre + QPointF(-7, 8), centre + QPointF(6, 0)});
    p.drawLine(centre + QPointF(6, -8), centre + QPointF(6, 8));
}

void photoLight(QPainter& p)
{
    const QRectF pSide(30, 30, 70, 24), nSide(30, 54, 70, 24);
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(0xf6, 0xd6, 0xd6));
    p.drawRect(pSide);
    p.setBrush(QColor(0xd6, 0xe3, 0xf6));
    p.drawRect(nSide);
    label(p, QPointF(22, 42), QStringLiteral("P"), 9, north, true);
    label(p, QPointF(22, 66), QStringLiteral("N"), 9, south, true);
    // Each photon frees an electron and leaves a hole: the pair is pulled apart.
    // The light is aimed at the pair from the upper left and stops short of
    // it; the drift arrows stand on the other side of the carriers.
    for (int i = 0; i < 3; ++i) {
        const qreal x = 50 + i * 18;
        const QPointF from(x - 14, 2);
        const QPointF pair(x, 46);
        arrow(p, from, from + (pair - from) * ((36 - from.y()) / (pair.y() - from.y())), amber, 1.6);
        hole(p, pair);
        electron(p, QPointF(x, 62));
        arrow(p, QPointF(x + 6, 48), QPointF(x + 6, 38), north, 0.9);
        arrow(p, QPointF(x + 6, 60), QPointF(x + 6, 70), south, 0.9);
    }
    // Reverse bias: the positive pole on the N side.
    wire(p, {QPointF(100, 40), QPointF(150, 40), QPointF(150, 48)});
    wire(p, {QPointF(100, 68), QPointF(126, 68), QPointF(126, 96), QPointF(150, 96), QPointF(150, 86)});
    p.setPen(pen(ink, 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(150, 62), 11, 11);
    label(p, QPointF(150, 62), QStringLiteral("A"), 8, ink, true);
    p.setPen(pen(ink, 1.3));
    p.drawLine(QPointF(150, 73), QPointF(150, 78));
    p.setPen(pen(ink, 3.6));
    p.drawLine(QPointF(144, 80), QPointF(156, 80));
    p.setPen(pen(ink, 1.6));
    p.drawLine(QPointF(140, 86), QPointF(160, 86));
    label(p, QPointF(167, 79), QStringLiteral("−"), 9, south, true);
    label(p, QPointF(167, 90), QStringLiteral("+"), 8, north, true);
    arrow(p, QPointF(114, 34), QPointF(134, 34), accent, 1.3);
    label(p, QPointF(124, 26), QStringLiteral("fotoproud"), 6.5, accent, true);
}

// The photocurrent grows in proportion to the light; in the dark only the
// small residual current is left.
void photoCurrent(QPainter& p)
{
    // The photodiode's symbol, light falling on it.
    diodeSymbolAt(p, QPointF(60, 18));
    arrow(p, QPointF(84, 2), QPointF(72, 10), amber, 1.4);
    arrow(p, QPointF(92, 6), QPointF(80, 14), amber, 1.4);

    const QPointF origin(20, 130);
    p.setPen(pen(ink, 1.2));
    arrow(p, origin, QPointF(20, 40), ink, 1.2);
    arrow(p, origin, QPointF(112, 130), ink, 1.2);
    p.setPen(pen(accent, 2.2));
    p.drawLine(QPointF(20, 122), QPointF(100, 52));
    label(p, QPointF(26, 44), QStringLiteral("I"), 8, ink, true, Qt::AlignLeft);
    label(p, QPointF(108, 140), QStringLiteral("E"), 8, ink, true);
    label(p, QPointF(66, 147), QStringLiteral("osvětlení"), 8, darkSteel);
    label(p, QPointF(40, 120), QStringLiteral("zbytkový proud"), 8, ink, false, Qt::AlignLeft);
    p.setPen(pen(darkSteel, 0.7));
    p.drawLine(QPointF(38, 120), QPointF(24, 122));
}

const bool registered = registerKind(QStringLiteral("diode:part"), {180, 40}, part)
    && registerKind(QStringLiteral("diode:led"), {80, 140}, singleLed)
    && registerKind(QStringLiteral("diode:ledDesigns"), {180, 106}, ledDesigns)
    && registerKind(QStringLiteral("diode:laser"), {100, 130}, laser)
    && registerKind(QStringLiteral("diode:ledColours"), {200, 142}, ledColours)
    && registerKind(QStringLiteral("diode:laserBeam"), {200, 104}, laserBeam)
    && registerKind(QStringLiteral("diode:laserResonator"), {154, 190}, laserResonator)
    && registerKind(QStringLiteral("diode:photo"), {60, 154}, photo)
    && registerKind(QStringLiteral("diode:photoLight"), {176, 100}, photoLight)
    && registerKind(QStringLiteral("diode:photoCurrent"), {124, 152}, photoCurrent)
    && registerKind(QStringLiteral("circuit:diodeForward"), {140, 118}, [](QPainter& p) { junctionCircuit(p, true); })
    && registerKind(QStringLiteral("circuit:diodeReverse"), {140, 118}, [](QPainter& p) { junctionCircuit(p, false); });

} // namespace

} // namespace veloran::art
