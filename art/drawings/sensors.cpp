// Cameras and their sensors: camera tubes (vidicon, plumbicon) and CCD chips,
// cells and the charge transfer between electrodes.

#include <QPainterPath>

#include "draw_kit.h"
#include "registry.h"

namespace veloran::art {

namespace {

using namespace kit;

void camcorder(QPainter& p)
{
    body(p, QRectF(30, 36, 100, 52), 10, QColor(0x3a, 0x3f, 0x47));
    body(p, QRectF(12, 44, 26, 36), 4, QColor(0x2a, 0x2e, 0x34));
    QRadialGradient lens(QPointF(10, 60), 16);
    lens.setColorAt(0, QColor(0x8c, 0xb8, 0xe8));
    lens.setColorAt(1, QColor(0x14, 0x1c, 0x28));
    p.setPen(pen(ink, 1));
    p.setBrush(lens);
    p.drawEllipse(QRectF(4, 46, 16, 28));
    body(p, QRectF(86, 22, 36, 16), 3, QColor(0x2a, 0x2e, 0x34));
    body(p, QRectF(130, 44, 8, 30), 2, QColor(0x2a, 0x2e, 0x34));
    p.setPen(Qt::NoPen);
    p.setBrush(north);
    p.drawEllipse(QPointF(118, 46), 3, 3);
    body(p, QRectF(50, 88, 60, 6), 2, darkSteel);
}

void studioCamera(QPainter& p)
{
    // A shoulder or studio camera on a tripod head.
    body(p, QRectF(36, 24, 96, 56), 6, QColor(0xd9, 0xdc, 0xe0));
    body(p, QRectF(8, 34, 32, 36), 4, QColor(0x2a, 0x2e, 0x34));
    body(p, QRectF(90, 8, 40, 18), 3, QColor(0x2a, 0x2e, 0x34));
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(0x14, 0x1c, 0x28));
    p.drawEllipse(QRectF(2, 38, 12, 28));
    p.setPen(pen(darkSteel, 2.5));
    p.drawLine(QPointF(84, 80), QPointF(60, 120));
    p.drawLine(QPointF(84, 80), QPointF(84, 122));
    p.drawLine(QPointF(84, 80), QPointF(108, 120));
    body(p, QRectF(70, 78, 28, 8), 2, plastic);
    label(p, QPointF(84, 52), QStringLiteral("TV"), 10, darkSteel, true);
}

// A camera tube: glass envelope, target at the front, gun at the back, the
// focusing and deflection coils around it.
void cameraTube(QPainter& p, const QColor& target, bool coils)
{
    QLinearGradient envelope(QPointF(0, 30), QPointF(0, 70));
    envelope.setColorAt(0, QColor(0xa9, 0xc3, 0xd3));
    envelope.setColorAt(0.4, QColor(0xee, 0xf6, 0xfa));
    envelope.setColorAt(1, QColor(0x8a, 0xa5, 0xb6));
    p.setPen(pen(darkSteel, 1));
    p.setBrush(envelope);
    p.drawRoundedRect(QRectF(14, 30, 130, 40), 8, 8);
    p.setBrush(target);
    p.drawRect(QRectF(14, 32, 6, 36));
    body(p, QRectF(100, 42, 34, 16), 2, darkSteel);
    p.setPen(pen(darkSteel, 1.4));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(144, 40 + i * 5), QPointF(156, 40 + i * 5));
    if (coils) {
        winding(p, QRectF(40, 24, 50, 8), 10);
        winding(p, QRectF(40, 68, 50, 8), 10);
    }
    p.setPen(pen(beam, 1));
    p.drawLine(QPointF(100, 50), QPointF(22, 40));
}

void vidicon(QPainter& p) { cameraTube(p, QColor(0x7b, 0x5a, 0x3a), false); }
void plumbicon(QPainter& p) { cameraTube(p, QColor(0xd4, 0xb0, 0x3a), false); }

// The objective in front of a tube, its image thrown onto the target.
void objective(QPainter& p, const QRectF& barrel, qreal targetX, qreal imageTop, qreal imageBottom)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xf0, 0xa0, 140));
    const qreal middle = barrel.center().y();
    p.drawPolygon(QPolygonF{QPointF(barrel.right(), middle - barrel.height() * 0.3), QPointF(targetX, imageTop),
                            QPointF(targetX, imageBottom), QPointF(barrel.right(), middle + barrel.height() * 0.3)});
    body(p, barrel, 3, QColor(0x2a, 0x2e, 0x34));
    p.setPen(pen(darkSteel, 0.8));
    for (qreal x = barrel.left() + 6; x < barrel.right() - 2; x += 5)
        p.drawLine(QPointF(x, barrel.top() + 1), QPointF(x, barrel.bottom() - 1));
    p.setPen(pen(ink, 1));
    p.setBrush(glass);
    p.drawEllipse(QRectF(barrel.left() - 4, barrel.top() + 2, 8, barrel.height() - 4));
}

// The vidicon as it sits in a camera: the deflection coils round the tube
// from the target to the gun, the objective before the target. Cut along
// the axis, so the coils show above and below the tube.
void vidiconInCoils(QPainter& p)
{
    objective(p, QRectF(8, 32, 34, 36), 62, 34, 66);
    p.save();
    p.translate(48, 0);
    cameraTube(p, QColor(0x7b, 0x5a, 0x3a), false);
    p.restore();
    winding(p, QRectF(72, 16, 78, 13), 12);
    winding(p, QRectF(72, 71, 78, 13), 12);
    p.setPen(pen(darkSteel, 0.6));
    p.drawLine(QPointF(111, 15), QPointF(111, 9));
    label(p, QPointF(111, 4), QStringLiteral("vychylovací cívky"), 7, darkSteel);
    label(p, QPointF(25, 78), QStringLiteral("objektiv"), 7, darkSteel);
    p.drawLine(QPointF(65, 71), QPointF(65, 90));
    label(p, QPointF(67, 94), QStringLiteral("terčík"), 7, darkSteel, false, Qt::AlignLeft);
    p.setPen(pen(darkSteel, 0.6));
    p.drawLine(QPointF(166, 59), QPointF(166, 88));
    label(p, QPointF(168, 94), QStringLiteral("elektronové dělo"), 7, darkSteel);
}

// A colour camera opened: the objective, the splitting mirrors, and one
// plumbicon in its coils for each of the three colours.
void plumbiconCamera(QPainter& p)
{
    p.setPen(pen(QColor(0x80, 0x88, 0x92), 1.2));
    p.setBrush(QColor(0xf2, 0xf3, 0xf5));
    p.drawRoundedRect(QRectF(34, 2, 174, 120), 6, 6);
    body(p, QRectF(2, 46, 34, 28), 3, QColor(0x2a, 0x2e, 0x34));
    p.setPen(pen(ink, 1));
    p.setBrush(glass);
    p.drawEllipse(QRectF(0, 48, 6, 24));

    const QColor white(0xff, 0xee, 0xa0);
    const auto run = [&p](QPointF from, QPointF to, QColor colour) {
        colour.setAlpha(160);
        QPen band = pen(colour, 4);
        band.setCapStyle(Qt::FlatCap);
        p.setPen(band);
        p.drawLine(from, to);
    };
    // The first mirror turns red up, the second blue down; green goes on.
    run({36, 60}, {58, 60}, white);
    run({58, 60}, {80, 60}, QColor(0x5e, 0xb8, 0xb0));
    run({58, 60}, {58, 22}, phosphorRed);
    run({58, 22}, {104, 22}, phosphorRed);
    run({80, 60}, {104, 60}, phosphorGreen);
    run({80, 60}, {80, 98}, phosphorBlue);
    run({80, 98}, {104, 98}, phosphorBlue);
    p.setPen(pen(darkSteel, 1.4));
    for (const QPointF centre : {QPointF(58, 60), QPointF(58, 22)})
        p.drawLine(centre + QPointF(-5, 5), centre + QPointF(5, -5));
    for (const QPointF centre : {QPointF(80, 60), QPointF(80, 98)})
        p.drawLine(centre + QPointF(-5, -5), centre + QPointF(5, 5));

    const struct { qreal y; QColor colour; const char* name; } tubes[] = {
        {22, phosphorRed, "R"}, {60, phosphorGreen, "G"}, {98, phosphorBlue, "B"}};
    constexpr qreal scale = 0.6;
    for (const auto& tube : tubes) {
        p.save();
        p.translate(104 - 14 * scale, tube.y - 50 * scale);
        p.scale(scale, scale);
        cameraTube(p, QColor(0xd4, 0xb0, 0x3a), true);
        p.restore();
        label(p, QPointF(198, tube.y), QString::fromLatin1(tube.name), 8, tube.colour.darker(120), true);
    }
    label(p, QPointF(19, 84), QStringLiteral("objektiv"), 6.5, darkSteel);
    label(p, QPointF(69, 114), QStringLiteral("zrcadla"), 6.5, darkSteel);
}

void vidiconSection(QPainter& p)
{
    // Lens image on the target; the beam scans it line by line.
    p.setPen(pen(ink, 1));
    p.setBrush(glass);
    p.drawEllipse(QRectF(2, 34, 10, 32));
    QPolygonF light{QPointF(12, 40), QPointF(26, 34), QPointF(26, 66), QPointF(12, 60)};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xf0, 0xa0, 140));
    p.drawPolygon(light);
    p.save();
    p.translate(12, 0);
    cameraTube(p, QColor(0x7b, 0x5a, 0x3a), true);
    p.restore();
    label(p, QPointF(30, 90), QStringLiteral("terčík"), 7, darkSteel);
    label(p, QPointF(64, 90), QStringLiteral("cívky"), 7, darkSteel);
    label(p, QPointF(128, 76), QStringLiteral("dělo"), 7, darkSteel);
    // The scanning raster beside.
    p.setPen(pen(beam, 0.8));
    for (int i = 0; i < 6; ++i) {
        p.drawLine(QPointF(176, 20 + i * 12), QPointF(206, 22 + i * 12));
        if (i < 5)
            p.drawLine(QPointF(206, 22 + i * 12), QPointF(176, 32 + i * 12));
    }
    p.setPen(pen(darkSteel, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(172, 16, 38, 72));
}

void plumbiconTarget(QPainter& p)
{
    // Glass, transparent signal electrode, lead-oxide PIN layers, scanning beam.
    const struct { const char* name; QColor color; qreal width; } layers[] = {
        {"sklo", glass, 18},
        {"signální elektroda (SnO₂)", QColor(0xe8, 0xc9, 0x8a), 6},
        {"vrstva N", QColor(0xc7, 0xd8, 0xf3), 10},
        {"vrstva I (PbO)", QColor(0xf2, 0xe3, 0x9a), 24},
        {"vrstva P", QColor(0xf3, 0xc7, 0xc7), 10},
    };
    qreal x = 30;
    qreal centres[5];
    for (int i = 0; i < 5; ++i) {
        p.setPen(pen(ink, 0.8));
        p.setBrush(shaded(QRectF(x, 10, layers[i].width, 100), layers[i].color));
        p.drawRect(QRectF(x, 10, layers[i].width, 100));
        centres[i] = x + layers[i].width / 2;
        x += layers[i].width;
    }
    // Leaders from each layer to its name at the right.
    for (int i = 0; i < 5; ++i) {
        const qreal y = 20 + i * 16;
        p.setPen(pen(darkSteel, 0.6));
        p.drawLine(QPointF(centres[i], y), QPointF(x + 14, y));
        p.setPen(Qt::NoPen);
        p.setBrush(darkSteel);
        p.drawEllipse(QPointF(centres[i], y), 1.3, 1.3);
        label(p, QPointF(x + 17, y), QString::fromUtf8(layers[i].name), 7, ink, false, Qt::AlignLeft);
    }
    for (int i = 0; i < 3; ++i)
        arrow(p, QPointF(4, 30 + i * 28), QPointF(28, 30 + i * 28), amber, 1.6);
    arrow(p, QPointF(150, 100), QPointF(102, 100), beam, 1.6);
    label(p, QPointF(154, 100), QStringLiteral("paprsek"), 6.5, beam.darker(130), false, Qt::AlignLeft);
    // The signal electrode is held some tens of volts positive through the
    // load resistor; the circuit closes through the beam to the cathode.
    wire(p, {QPointF(51, 110), QPointF(51, 122), QPointF(112, 122)});
    body(p, QRectF(112, 118, 18, 8), 2, amber);
    label(p, QPointF(121, 112), QStringLiteral("R"), 6.5, ink, true);
    wire(p, {QPointF(130, 122), QPointF(144, 122)});
    label(p, QPointF(148, 122), QStringLiteral("+U"), 7, north, true, Qt::AlignLeft);
}

void chip(QPainter& p)
{
    body(p, QRectF(20, 14, 120, 88), 4, QColor(0x5a, 0x4a, 0x3a));
    p.setPen(pen(darkSteel, 1.6));
    for (int i = 0; i < 10; ++i) {
        p.drawLine(QPointF(28 + i * 11.5, 14), QPointF(28 + i * 11.5, 6));
        p.drawLine(QPointF(28 + i * 11.5, 102), QPointF(28 + i * 11.5, 110));
    }
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(0x3a, 0x3f, 0x47));
    p.drawRect(QRectF(40, 26, 80, 64));
    QLinearGradient sensor(QPointF(44, 30), QPointF(116, 86));
    sensor.setColorAt(0, QColor(0x6a, 0x4c, 0xa8));
    sensor.setColorAt(0.5, QColor(0x3c, 0x8a, 0xb8));
    sensor.setColorAt(1, QColor(0x4c, 0xa8, 0x6a));
    p.setBrush(sensor);
    p.drawRect(QRectF(46, 32, 68, 52));
    p.setPen(pen(QColor(255, 255, 255, 60), 0.5));
    for (qreal x = 46; x < 114; x += 4)
        p.drawLine(QPointF(x, 32), QPointF(x, 84));
    for (qreal y = 32; y < 84; y += 4)
        p.drawLine(QPointF(46, y), QPointF(114, y));
}

void chipArray(QPainter& p)
{
    // The cell grid with colour filters, enlarged.
    const QColor filters[] = {phosphorRed, phosphorGreen, phosphorGreen, phosphorBlue};
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 9; ++column) {
            const QRectF cell(8 + column * 16, 8 + row * 16, 14, 14);
            QColor c = filters[(row % 2) * 2 + column % 2];
            c.setAlpha(200);
            p.setPen(pen(darkSteel, 0.5));
            p.setBrush(shaded(cell, c));
            p.drawRoundedRect(cell, 3, 3);
        }
}

// One MOS cell: electrode on oxide over p-type silicon, the potential well below.
void cell(QPainter& p, bool lit)
{
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(0xf3, 0xd9, 0xd9));
    p.drawRect(QRectF(10, 50, 150, 60));
    p.setBrush(QColor(0xee, 0xee, 0xee));
    p.drawRect(QRectF(10, 42, 150, 8));
    body(p, QRectF(56, 32, 58, 10), 1, QColor(0xe8, 0xc9, 0x8a));
    // The lead leaves from the electrode's right end, clear of the light.
    wire(p, {QPointF(106, 32), QPointF(106, 14)});
    label(p, QPointF(110, 16), QStringLiteral("+U"), 7, north, true, Qt::AlignLeft);
    p.setPen(pen(south, 1, Qt::DashLine));
    p.setBrush(QColor(0x4a, 0x74, 0xb8, 40));
    QPainterPath well;
    well.moveTo(50, 50);
    well.cubicTo(56, 82, 114, 82, 120, 50);
    p.drawPath(well);
    label(p, QPointF(30, 100), QStringLiteral("Si (P)"), 7, darkSteel);
    label(p, QPointF(139, 46), QStringLiteral("SiO₂"), 7, darkSteel);
    label(p, QPointF(32, 30), QStringLiteral("elektroda"), 7, darkSteel);
    label(p, QPointF(124, 86), QStringLiteral("potenciálová jáma"), 7, south);
    if (lit) {
        // The holes the positive electrode pushed away, deep in the silicon.
        for (int i = 0; i < 4; ++i)
            label(p, QPointF(70 + i * 12, 100), QStringLiteral("+"), 8, north, true);
        for (int i = 0; i < 3; ++i)
            arrow(p, QPointF(60 + i * 15, 0), QPointF(66 + i * 14, 29), amber, 1.6);
        for (int i = 0; i < 6; ++i)
            label(p, QPointF(68 + (i % 3) * 16, 58 + (i / 3) * 8), QStringLiteral("−"), 9, south, true);
    }
}

// Three electrodes E1–E3 and the charge packet moving from under E1 to under E2.
void transfer(QPainter& p, int step)
{
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(0xf3, 0xd9, 0xd9));
    p.drawRect(QRectF(6, 40, 188, 50));
    // The electrodes stand on the oxide, as in the single cell.
    p.setBrush(QColor(0xee, 0xee, 0xee));
    p.drawRect(QRectF(6, 36, 188, 4));
    for (int i = 0; i < 3; ++i) {
        const qreal x = 16 + i * 60;
        const bool high = i == 0 ? step < 3 : i == 1 ? step > 1 : false;
        body(p, QRectF(x, 26, 46, 10), 1, high ? QColor(0xe8, 0xc9, 0x8a) : QColor(0xcc, 0xcc, 0xcc));
        label(p, QPointF(x + 23, 16), QStringLiteral("E%1").arg(i + 1), 7.5, ink, true);
        label(p, QPointF(x + 23, 6), high ? QStringLiteral("+U") : QStringLiteral("0"), 7.5, high ? north : darkSteel, true);
    }
    // The wells under the electrodes at +U; in the middle step the two have
    // joined into one that reaches under both.
    const qreal wellLeft = step < 3 ? 16 : 76;
    const qreal wellRight = step == 1 ? 62 : 122;
    p.setPen(pen(south, 1));
    p.setBrush(QColor(0x4a, 0x74, 0xb8, 40));
    p.drawRect(QRectF(wellLeft, 40, wellRight - wellLeft, 26));
    // The same packet in every step: in the joined well it only spreads out.
    const qreal left = step == 1 ? 24 : step == 2 ? 30 : 84;
    const qreal spacing = step == 2 ? 26 : 10;
    for (int i = 0; i < 8; ++i)
        label(p, QPointF(left + (i % 4) * spacing, 48 + (i / 4) * 9), QStringLiteral("−"), 9, south, true);
}

const bool registered = registerKind(QStringLiteral("camera:ccd"), {142, 100}, camcorder)
    && registerKind(QStringLiteral("camera:studio"), {136, 124}, studioCamera)
    && registerKind(QStringLiteral("sensor:vidicon"), {160, 100}, vidicon)
    && registerKind(QStringLiteral("sensor:plumbicon"), {160, 100}, plumbicon)
    && registerKind(QStringLiteral("sensor:vidiconInCoils"), {214, 100}, vidiconInCoils)
    && registerKind(QStringLiteral("sensor:plumbiconCamera"), {210, 124}, plumbiconCamera)
    && registerKind(QStringLiteral("sensor:vidiconSection"), {214, 100}, vidiconSection)
    && registerKind(QStringLiteral("sensor:plumbiconTarget"), {250, 128}, plumbiconTarget)
    && registerKind(QStringLiteral("sensor:chip"), {160, 116}, chip)
    && registerKind(QStringLiteral("sensor:chipArray"), {160, 112}, chipArray)
    && registerKind(QStringLiteral("sensor:ccdCell"), {170, 116}, [](QPainter& p) { cell(p, false); })
    && registerKind(QStringLiteral("sensor:ccdLit"), {170, 116}, [](QPainter& p) { cell(p, true); })
    && registerKind(QStringLiteral("sensor:transfer1"), {200, 96}, [](QPainter& p) { transfer(p, 1); })
    && registerKind(QStringLiteral("sensor:transfer2"), {200, 96}, [](QPainter& p) { transfer(p, 2); })
    && registerKind(QStringLiteral("sensor:transfer3"), {200, 96}, [](QPainter& p) { transfer(p, 3); });

} // namespace

} // namespace veloran::art
