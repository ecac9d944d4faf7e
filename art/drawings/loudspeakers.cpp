// Loudspeakers: front views, cut-aways and a frequency response chart.

#include <QPainterPath>
#include <QTransform>

#include <cmath>

#include "draw_kit.h"
#include "registry.h"

namespace veloran::art {

namespace {

using namespace kit;

// A round driver seen from the front: frame, surround, cone and dust cap.
void driverFront(QPainter& p, QPointF centre, qreal radius)
{
    const auto circle = [&](qreal r) { return QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r); };
    p.setPen(pen(plastic.darker(140), 1.2));
    p.setBrush(shaded(circle(radius), darkSteel));
    p.drawEllipse(circle(radius));
    p.setBrush(shaded(circle(radius * 0.88), QColor(0x55, 0x5b, 0x63)));
    p.drawEllipse(circle(radius * 0.88));
    QRadialGradient cone(centre, radius * 0.78);
    cone.setColorAt(0, QColor(0x6a, 0x70, 0x78));
    cone.setColorAt(1, QColor(0x26, 0x2a, 0x30));
    p.setBrush(cone);
    p.drawEllipse(circle(radius * 0.78));
    QRadialGradient cap(centre - QPointF(radius * 0.06, radius * 0.06), radius * 0.25);
    cap.setColorAt(0, QColor(0x9a, 0xa2, 0xab));
    cap.setColorAt(1, QColor(0x30, 0x35, 0x3b));
    p.setBrush(cap);
    p.drawEllipse(circle(radius * 0.25));
    p.setBrush(steel);
    for (int i = 0; i < 4; ++i) {
        const qreal angle = M_PI / 4 + i * M_PI / 2;
        p.drawEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.94, radius * 0.035,
                      radius * 0.035);
    }
}

void woofer(QPainter& p)
{
    driverFront(p, QPointF(60, 60), 56);
}

void tweeter(QPainter& p)
{
    p.setPen(pen(plastic.darker(150), 1.2));
    p.setBrush(shaded(QRectF(10, 20, 120, 80), plastic));
    p.drawRoundedRect(QRectF(10, 20, 120, 80), 8, 8);
    QRadialGradient dome(QPointF(66, 54), 22);
    dome.setColorAt(0, QColor(0xe8, 0xec, 0xf0));
    dome.setColorAt(1, QColor(0x6d, 0x76, 0x80));
    p.setBrush(QColor(0x24, 0x28, 0x2e));
    p.drawEllipse(QPointF(70, 60), 32, 32);
    p.setBrush(dome);
    p.drawEllipse(QPointF(70, 60), 20, 20);
    soundWaves(p, QPointF(70, 60), 36, 6, 3, 0, 60);
}

// A loudspeaker's magnetic circuit in section, sound side on the left:
// the front plates, the ring magnet behind them and the back plate, within
// `outer`. The ring is poled front to back, so both halves of the section
// are alike, and its bore is wider than the pole piece, so its flux crosses
// the coil's gap rather than going straight into the pole.
void ringMagnetCircuit(QPainter& p, const QRectF& outer, QSizeF frontPlate, qreal magnetThickness, qreal backWidth)
{
    p.setPen(pen(ink, 1));
    p.setBrush(shaded(outer, darkSteel, false));
    p.drawRect(QRectF(outer.topLeft(), frontPlate));
    p.drawRect(QRectF(QPointF(outer.left(), outer.bottom() - frontPlate.height()), frontPlate));
    p.drawRect(QRectF(outer.right() - backWidth, outer.top(), backWidth, outer.height()));
    const qreal magnetLeft = outer.left() + frontPlate.width();
    const qreal magnetWidth = outer.width() - frontPlate.width() - backWidth;
    barMagnet(p, QRectF(magnetLeft, outer.top(), magnetWidth, magnetThickness), false);
    barMagnet(p, QRectF(magnetLeft, outer.bottom() - magnetThickness, magnetWidth, magnetThickness), false);
}

void section(QPainter& p)
{
    // Cone and surround.
    p.setPen(pen(ink, 1.2));
    p.setBrush(QColor(0x4b, 0x52, 0x5a));
    QPainterPath cone;
    cone.moveTo(30, 10);
    cone.lineTo(70, 46);
    cone.lineTo(70, 74);
    cone.lineTo(30, 110);
    cone.lineTo(26, 110);
    cone.lineTo(66, 72);
    cone.lineTo(66, 48);
    cone.lineTo(26, 10);
    cone.closeSubpath();
    p.drawPath(cone);
    p.setPen(pen(darkSteel, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(30, 10), QPointF(88, 28));
    p.drawLine(QPointF(30, 110), QPointF(88, 92));
    ringMagnetCircuit(p, QRectF(82, 30, 46, 60), QSizeF(10, 12), 10, 16);
    p.setBrush(shaded(QRectF(78, 50, 34, 20), steel, false));
    p.drawRect(QRectF(80, 50, 32, 20));
    QRadialGradient cap(QPointF(66, 60), 12);
    cap.setColorAt(0, QColor(0x8a, 0x92, 0x9b));
    cap.setColorAt(1, QColor(0x3a, 0x3f, 0x46));
    p.setBrush(cap);
    p.drawChord(QRectF(58, 48, 20, 24), 90 * 16, 180 * 16);
    // The voice coil on its former, from the cone's neck into the gap
    // between the front plate and the pole piece.
    p.setPen(pen(darkSteel, 1.2));
    p.drawLine(QPointF(70, 46), QPointF(83, 46));
    p.drawLine(QPointF(70, 74), QPointF(83, 74));
    winding(p, QRectF(83, 43, 9, 6), 3);
    winding(p, QRectF(83, 71, 9, 6), 3);
    soundWaves(p, QPointF(40, 60), 12, 7, 3, 180, 70);
    wire(p, {QPointF(83, 44), QPointF(74, 44), QPointF(74, 16), QPointF(140, 16)});
    wire(p, {QPointF(83, 76), QPointF(74, 76), QPointF(74, 104), QPointF(140, 104)});
    sine(p, QRectF(130, 40, 14, 40), 1.5, amber);
}

// A part's name with a thin leader line from the text to the part.
void partName(QPainter& p, QPointF part, QPointF text, const QString& name, qreal size = 7)
{
    p.setPen(pen(darkSteel, 0.6));
    p.drawLine(part, text + QPointF(0, text.y() < part.y() ? size * 4 / 7 : -size * 5 / 7));
    label(p, text, name, size, ink);
}

// The same cut-away with its parts named, as the page's text describes them.
void sectionParts(QPainter& p)
{
    // Wider than the drawing needs on the right, where the longest name goes.
    p.save();
    p.translate(17, 0);
    p.save();
    p.translate(28, 16);
    section(p);
    // Centring membrane (spider) from the coil former to the basket, and the
    // elastic surround at the cone's rim.
    p.setPen(pen(amber.darker(140), 1));
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        QPolygonF spider;
        for (int i = 0; i <= 6; ++i)
            spider << QPointF(76 + i * 2, 60 + side * (16 + i * 2.4) + (i % 2 ? 1.5 : -1.5));
        p.drawPolyline(spider);
        p.drawArc(QRectF(24, side < 0 ? 4 : 104, 10, 12), side < 0 ? 0 : 180 * 16, 180 * 16);
    }
    p.restore();
    // The surround is named from above, where it sits on the rim; the cone
    // from the open front, across to the middle of its wall, so that neither
    // leader runs along the cone's edge to the rim.
    // The picture is shown small, so the names are larger than elsewhere.
    constexpr qreal size = 8.8;
    partName(p, {54, 21.5}, {32, 7}, QStringLiteral("pružný okraj"), size);
    partName(p, {92, 37}, {96, 7}, QStringLiteral("koš"), size);
    partName(p, {108, 55}, {156, 7}, QStringLiteral("středicí membrána"), size);
    partName(p, {74, 42.5}, {22, 60}, QStringLiteral("membrána"), size);
    partName(p, {115, 91}, {62, 146}, QStringLiteral("kmitací cívka"), size);
    partName(p, {130, 98}, {108, 146}, QStringLiteral("magnet"), size);
    partName(p, {140, 102}, {175, 146}, QStringLiteral("magnetický obvod"), size);
    p.restore();
}

void cabinet(QPainter& p)
{
    body(p, QRectF(30, 6, 80, 128), 4, QColor(0x6b, 0x4a, 0x32));
    p.setPen(pen(QColor(0x3a, 0x28, 0x1a), 1));
    p.setBrush(QColor(0x30, 0x30, 0x34));
    p.drawRoundedRect(QRectF(36, 12, 68, 116), 3, 3);
    driverFront(p, QPointF(70, 34), 14);
    driverFront(p, QPointF(70, 84), 28);
    p.setBrush(QColor(0x15, 0x15, 0x18));
    p.drawEllipse(QRectF(62, 116, 16, 6));
    soundWaves(p, QPointF(110, 70), 10, 7, 3, 0, 70);
}

void horn(QPainter& p)
{
    QPainterPath flare;
    flare.moveTo(20, 10);
    flare.cubicTo(60, 40, 86, 50, 100, 50);
    flare.lineTo(100, 70);
    flare.cubicTo(86, 70, 60, 80, 20, 110);
    flare.closeSubpath();
    p.setPen(pen(plastic.darker(150), 1.2));
    p.setBrush(shaded(QRectF(20, 10, 80, 100), QColor(0x53, 0x5a, 0x63), false));
    p.drawPath(flare);
    p.setBrush(QColor(0x20, 0x23, 0x28));
    p.drawEllipse(QRectF(14, 10, 14, 100));
    body(p, QRectF(100, 40, 30, 40), 8, darkSteel);
    body(p, QRectF(128, 48, 8, 24), 3, plastic);
    soundWaves(p, QPointF(20, 60), 14, 7, 3, 180, 80);
}

// Horn loudspeakers on a pole, as they carry announcements over a square:
// two horns facing apart, each tipped a little down towards the listeners.
void hornsOnPole(QPainter& p)
{
    body(p, QRectF(66, 36, 8, 104), 2, steel);
    body(p, QRectF(58, 47, 24, 6), 2, darkSteel);
    for (const int side : {-1, 1}) {
        p.save();
        p.translate(70 + side * 10, 50);
        p.scale(-side * 0.38, 0.38);
        p.rotate(-12);
        p.translate(-136, -60);
        horn(p);
        p.restore();
    }
}

// A horn tweeter standing on its cabinet, whose dark front fills the lower
// part of the picture, where the page writes its caption in white.
void hornOnCabinet(QPainter& p)
{
    body(p, QRectF(-20, 150, 180, 120), 3, plastic.darker(125));
    p.setPen(pen(QColor(0x1a, 0x1d, 0x22), 1));
    p.drawLine(QPointF(-20, 158), QPointF(160, 158));
    p.save();
    p.translate(0, 40);
    horn(p);
    p.restore();
}

void hornSection(QPainter& p)
{
    p.setPen(pen(ink, 1.2));
    p.setBrush(QColor(0xd6, 0xdb, 0xe0));
    // The horn's two walls; between them the air runs open from the
    // chamber's opening to the mouth.
    QPainterPath wall;
    wall.moveTo(10, 6);
    wall.cubicTo(50, 36, 76, 52, 96, 54);
    wall.lineTo(92, 58);
    wall.cubicTo(72, 56, 48, 40, 10, 12);
    wall.closeSubpath();
    p.drawPath(wall);
    p.drawPath(QTransform(1, 0, 0, -1, 0, 120).map(wall));
    // Compression chamber: dome diaphragm pressing air into the narrow throat.
    p.setBrush(shaded(QRectF(96, 30, 16, 60), darkSteel, false));
    p.drawRect(QRectF(96, 30, 6, 24));
    p.drawRect(QRectF(96, 66, 6, 24));
    QPainterPath dome;
    dome.moveTo(108, 34);
    dome.quadTo(100, 60, 108, 86);
    p.setPen(pen(amber.darker(130), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(dome);
    // The magnetic circuit as a pot: back plate and pole piece in one, the
    // ring magnet, the front plate; the coil on the dome's rim sits in the
    // gap between the front plate and the pole piece.
    ringMagnetCircuit(p, QRectF(112, 24, 34, 72), QSizeF(10, 10), 12, 6);
    p.setPen(pen(ink, 1));
    p.setBrush(shaded(QRectF(112, 38, 28, 44), steel, false));
    p.drawRect(QRectF(112, 38, 28, 44));
    p.setPen(pen(darkSteel, 1.2));
    p.drawLine(QPointF(108, 35), QPointF(113, 35));
    p.drawLine(QPointF(108, 85), QPointF(113, 85));
    winding(p, QRectF(113, 34.2, 8, 3.6), 3);
    winding(p, QRectF(113, 82.2, 8, 3.6), 3);
    label(p, QPointF(70, 98), QStringLiteral("trychtýř"), 7.5, darkSteel);
    soundWaves(p, QPointF(30, 60), 10, 7, 3, 180, 80);
    partName(p, {104, 44}, {94, 8}, QStringLiteral("membrána"));
    partName(p, {103, 58}, {58, 20}, QStringLiteral("tlaková komora"));
    partName(p, {117, 86}, {104, 110}, QStringLiteral("kmitací cívka"));
    partName(p, {131, 25}, {140, 10}, QStringLiteral("magnet"));
}

void piezoFront(QPainter& p)
{
    body(p, QRectF(20, 10, 100, 100), 10, plastic);
    QPainterPath flare;
    flare.addRoundedRect(QRectF(28, 20, 84, 80), 30, 30);
    p.setBrush(QColor(0x22, 0x25, 0x2a));
    p.drawPath(flare);
    QRadialGradient disc(QPointF(70, 60), 18);
    disc.setColorAt(0, QColor(0xf0, 0xd9, 0x8e));
    disc.setColorAt(1, QColor(0xb4, 0x8a, 0x3a));
    p.setBrush(disc);
    p.drawEllipse(QPointF(70, 60), 18, 18);
    p.setBrush(QColor(0xdd, 0xe3, 0xe8));
    p.drawEllipse(QPointF(70, 60), 9, 9);
}

void piezoSection(QPainter& p)
{
    p.setPen(pen(ink, 1));
    p.setBrush(shaded(QRectF(30, 60, 100, 6), QColor(0xc8, 0xa0, 0x50), false));
    p.drawRect(QRectF(30, 60, 100, 6));
    p.setBrush(shaded(QRectF(50, 52, 60, 8), QColor(0x9f, 0xc9, 0xd8), false));
    p.drawRect(QRectF(50, 52, 60, 8));
    QPainterPath bent;
    bent.moveTo(30, 63);
    bent.quadTo(80, 44, 130, 63);
    p.setPen(pen(accent, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bent);
    // Poled across its thickness: one sign on each face.
    label(p, QPointF(56, 48), QStringLiteral("+"), 7, ink, true);
    label(p, QPointF(56, 72), QStringLiteral("−"), 7, ink, true);
    wire(p, {QPointF(104, 52), QPointF(104, 30), QPointF(140, 30)});
    wire(p, {QPointF(120, 66), QPointF(120, 90), QPointF(140, 90)});
    sine(p, QRectF(142, 46, 10, 28), 1.5, amber);
    soundWaves(p, QPointF(80, 40), 14, 7, 3, 90, 80);
    body(p, QRectF(24, 56, 8, 14), 2, darkSteel);
    body(p, QRectF(128, 56, 8, 14), 2, darkSteel);
}

void response(QPainter& p)
{
    p.setPen(pen(QColor(0xd5, 0xd9, 0xde), 0.6));
    for (int i = 0; i <= 6; ++i)
        p.drawLine(QPointF(20 + i * 20, 10), QPointF(20 + i * 20, 90));
    for (int i = 0; i <= 4; ++i)
        p.drawLine(QPointF(20, 10 + i * 20), QPointF(140, 10 + i * 20));
    arrow(p, QPointF(20, 90), QPointF(148, 90));
    arrow(p, QPointF(20, 90), QPointF(20, 4));
    label(p, QPointF(144, 98), QStringLiteral("f"), 8, ink, true);
    label(p, QPointF(10, 8), QStringLiteral("L"), 8, ink, true);
    QPainterPath curve;
    curve.moveTo(22, 84);
    curve.cubicTo(34, 40, 40, 36, 52, 38);
    curve.cubicTo(70, 40, 76, 30, 90, 36);
    curve.cubicTo(104, 42, 110, 30, 120, 40);
    curve.cubicTo(128, 50, 132, 70, 138, 86);
    p.setPen(pen(north, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
}

const bool registered = registerKind(QStringLiteral("speaker:woofer"), {120, 120}, woofer)
    && registerKind(QStringLiteral("speaker:tweeter"), {140, 120}, tweeter)
    && registerKind(QStringLiteral("speaker:section"), {150, 120}, section)
    && registerKind(QStringLiteral("speaker:sectionParts"), {244, 152}, sectionParts)
    && registerKind(QStringLiteral("speaker:cabinet"), {140, 140}, cabinet)
    && registerKind(QStringLiteral("speaker:horn"), {140, 120}, horn)
    && registerKind(QStringLiteral("speaker:hornsOnPole"), {140, 140}, hornsOnPole)
    && registerKind(QStringLiteral("speaker:hornOnCabinet"), {140, 230}, hornOnCabinet)
    && registerKind(QStringLiteral("speaker:hornSection"), {180, 120}, hornSection)
    && registerKind(QStringLiteral("speaker:piezo"), {140, 120}, piezoFront)
    && registerKind(QStringLiteral("speaker:piezoSection"), {150, 110}, piezoSection)
    && registerKind(QStringLiteral("speaker:response"), {160, 104}, response);

} // namespace

} // namespace veloran::art
