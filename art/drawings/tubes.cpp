// Picture tubes: the bulb, its section, and the three colour systems (DELTA,
// IN LINE, TRINITRON) with their guns, masks and phosphor patterns.

#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

#include "draw_kit.h"
#include "registry.h"

namespace veloran::art {

namespace {

using namespace kit;

enum class System { delta, inLine, trinitron };

const QColor beamColours[] = {phosphorRed, phosphorGreen, phosphorBlue};

QPainterPath bulbOutline()
{
    QPainterPath path;
    path.moveTo(10, 50);
    path.lineTo(36, 50);
    path.cubicTo(70, 50, 90, 12, 120, 8);
    path.lineTo(130, 8);
    path.lineTo(130, 112);
    path.lineTo(120, 112);
    path.cubicTo(90, 108, 70, 70, 36, 70);
    path.lineTo(10, 70);
    path.closeSubpath();
    return path;
}

void bulb(QPainter& p)
{
    p.setPen(pen(ink, 1.2));
    QLinearGradient glassBody(QPointF(0, 8), QPointF(0, 112));
    glassBody.setColorAt(0, QColor(0x6d, 0x77, 0x82));
    glassBody.setColorAt(0.4, QColor(0xb7, 0xc1, 0xca));
    glassBody.setColorAt(1, QColor(0x4a, 0x52, 0x5c));
    p.setBrush(glassBody);
    p.drawPath(bulbOutline());
    winding(p, QRectF(40, 44, 20, 32), 6);
    body(p, QRectF(2, 54, 10, 12), 2, plastic);
    p.setBrush(screen);
    p.drawRoundedRect(QRectF(126, 6, 10, 108), 3, 3);
    // The beam runs straight along the neck and is turned only in the
    // yoke's field: drawn straight from the gun, it would leave the glass.
    p.setPen(pen(beam, 0.8));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i)
        p.drawPolyline(QPolygonF{QPointF(12, 60), QPointF(50, 60), QPointF(128, 20 + i * 40)});
}

// Three beams, turned by the coils, cross in one opening of the mask and go
// on to the screen. Its stripes are laid where the beams land, each in its
// own beam's colour: that is what the mask is for. The crossing turns the
// beams' order over. `before` is each beam's path up to the coils.
void beamsThroughOpening(QPainter& p, const std::array<QPolygonF, 3>& before, QPointF opening, const QRectF& screen)
{
    std::array<qreal, 3> landing{};
    for (int i = 0; i < 3; ++i) {
        const QPointF from = before[i].last();
        landing[i] = opening.y() + (opening.y() - from.y()) * (screen.left() - opening.x()) / (opening.x() - from.x());
        QPolygonF path = before[i];
        path << opening << QPointF(screen.left(), landing[i]);
        p.setPen(pen(beamColours[i], 1));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(path);
    }
    const qreal pitch = std::abs(landing[1] - landing[0]);
    p.save();
    p.setClipRect(screen);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(beamColours[i]);
        const qreal first = landing[i] - pitch / 2 - std::ceil((landing[i] - screen.top()) / (3 * pitch)) * 3 * pitch;
        for (qreal y = first; y < screen.bottom(); y += 3 * pitch)
            p.drawRect(QRectF(screen.left(), y, screen.width(), pitch));
    }
    p.restore();
}

// The mask in section, a sheet with openings at a regular pitch, one of them
// where the beams cross.
void maskSection(QPainter& p, qreal x, qreal top, qreal bottom, qreal opening)
{
    constexpr qreal pitch = 8;
    constexpr qreal gap = 3;
    QPen sheet = pen(ink, 1.6);
    sheet.setCapStyle(Qt::FlatCap);
    p.setPen(sheet);
    for (qreal y = opening + gap / 2 - std::ceil((opening - top) / pitch) * pitch; y < bottom; y += pitch) {
        const qreal from = std::max(y, top);
        const qreal to = std::min(y + pitch - gap, bottom);
        if (to > from)
            p.drawLine(QPointF(x, from), QPointF(x, to));
    }
}

// The section common to the principle drawings: gun, deflection yoke, beams,
// mask and screen. Returns nothing; `system` decides how the beams meet.
void section(QPainter& p, bool withLabels)
{
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(0xe8, 0xee, 0xf3));
    p.drawPath(bulbOutline());
    std::array<QPolygonF, 3> beams;
    for (int i = 0; i < 3; ++i) {
        const qreal y = 55 + i * 5;
        body(p, QRectF(14, y - 2, 22, 4), 1, darkSteel);
        beams[i] = {QPointF(36, y), QPointF(53, 60 + (y - 60) * 1.6)};
    }
    maskSection(p, 104, 17, 103, 32);
    beamsThroughOpening(p, beams, QPointF(104, 32), QRectF(124, 10, 5, 100));
    winding(p, QRectF(44, 44, 18, 32), 5);
    if (withLabels) {
        label(p, QPointF(24, 84), QStringLiteral("dělo"), 7, darkSteel);
        label(p, QPointF(54, 92), QStringLiteral("cívky"), 7, darkSteel);
        label(p, QPointF(102, 118), QStringLiteral("maska"), 7, darkSteel);
        label(p, QPointF(134, 118), QStringLiteral("stínítko"), 7, darkSteel);
    }
}

void sectionOnly(QPainter& p) { section(p, true); }

void guns(QPainter& p, QPointF centre, System system)
{
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(0xee, 0xf0, 0xf3));
    p.drawEllipse(centre, 22, 22);
    const QPointF delta[] = {{0, -9}, {-8, 6}, {8, 6}};
    const QPointF row[] = {{-11, 0}, {0, 0}, {11, 0}};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(beamColours[i]);
        p.drawEllipse(centre + (system == System::delta ? delta[i] : row[i]), 4.5, 4.5);
    }
}

// One opening of the mask to each colour triplet of the screen (the screen's
// stripes and dots stand 4 and 8 apart), so the openings are a third as dense.
void mask(QPainter& p, const QRectF& box, System system)
{
    constexpr qreal triad = 12;
    p.setPen(pen(ink, 0.8));
    p.setBrush(QColor(0x8a, 0x93, 0x9d));
    p.drawRect(box);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    switch (system) {
    case System::trinitron:
        for (qreal x = box.left() + 4; x < box.right() - 2; x += triad)
            p.drawRect(QRectF(x, box.top(), 3, box.height()));
        p.setBrush(QColor(0x8a, 0x93, 0x9d));
        p.drawRect(QRectF(box.left(), box.top() + box.height() * 0.33, box.width(), 0.8));
        p.drawRect(QRectF(box.left(), box.top() + box.height() * 0.66, box.width(), 0.8));
        return;
    case System::delta: {
        // The triplets lie in a triangular pattern, and so do the holes,
        // √3 times as far apart as the dots.
        const qreal pitch = 8 * std::sqrt(3.0);
        int row = 0;
        for (qreal y = box.top() + 5; y < box.bottom() - 2; y += pitch * 0.866, ++row)
            for (qreal x = box.left() + 5 + (row % 2) * pitch / 2; x < box.right() - 2; x += pitch)
                p.drawEllipse(QPointF(x, y), 2.2, 2.2);
        return;
    }
    case System::inLine: {
        // Columns of slots, each column half a slot lower than the one before.
        int column = 0;
        for (qreal x = box.left() + 5; x < box.right() - 2; x += triad, ++column)
            for (qreal y = box.top() + 2 - (column % 2) * 6; y < box.bottom() - 2; y += 12) {
                // A slot the frame cuts short shows only if enough of it is left to read as one.
                const qreal top = std::max(y, box.top() + 1);
                const qreal bottom = std::min(y + 9, box.bottom() - 1);
                if (bottom - top >= 6)
                    p.drawRoundedRect(QRectF(x - 1.5, top, 3, bottom - top), 1.5, 1.5);
            }
        return;
    }
    }
}

void phosphor(QPainter& p, const QRectF& box, System system)
{
    p.save();
    p.setClipRect(box);
    p.fillRect(box, QColor(0x22, 0x24, 0x28));
    p.setPen(Qt::NoPen);
    if (system == System::delta) {
        // Rows of alternating colours, every other row shifted by half a pitch
        // and coloured two steps on, so that each red, green and blue triplet
        // stands at the corners of an equilateral triangle.
        const qreal pitch = 8;
        int row = 0;
        for (qreal y = box.top() + 3; y < box.bottom() + 3; y += pitch * 0.866, ++row) {
            int column = 0;
            for (qreal x = box.left() + 3 + (row % 2) * pitch / 2; x < box.right() + 3; x += pitch, ++column) {
                p.setBrush(beamColours[(column + 2 * (row % 2)) % 3]);
                p.drawEllipse(QPointF(x, y), 2.6, 2.6);
            }
        }
    } else {
        int column = 0;
        for (qreal x = box.left() + 1; x < box.right(); x += 4, ++column) {
            p.setBrush(beamColours[column % 3]);
            p.drawRect(QRectF(x, box.top(), 3, box.height()));
            if (system == System::inLine)
                for (qreal y = box.top() + (column % 2) * 6; y < box.bottom(); y += 12)
                    p.fillRect(QRectF(x, y + 10, 3, 2), QColor(0x22, 0x24, 0x28));
        }
    }
    p.restore();
    p.setPen(pen(ink, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
}

// Three panels in a row: the guns end-on, the mask, the phosphor.
void parts(QPainter& p, System system)
{
    guns(p, QPointF(34, 30), system);
    mask(p, QRectF(94, 6, 60, 48), system);
    phosphor(p, QRectF(184, 6, 60, 48), system);
    arrow(p, QPointF(62, 30), QPointF(88, 30), darkSteel, 1);
    arrow(p, QPointF(158, 30), QPointF(180, 30), darkSteel, 1);
}

void principle(QPainter& p, System system)
{
    section(p, true);
    // The mask and phosphor enlarged beside the tube.
    p.setPen(pen(darkSteel, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(98, 17, 34, 34));
    p.drawLine(QPointF(132, 34), QPointF(162, 30));
    mask(p, QRectF(162, 8, 44, 44), system);
    phosphor(p, QRectF(214, 8, 44, 44), system);
    guns(p, QPointF(210, 88), system);
    label(p, QPointF(184, 60), QStringLiteral("maska"), 7, darkSteel);
    label(p, QPointF(236, 60), QStringLiteral("luminofor"), 7, darkSteel);
    // The pages call the three guns of one colour tube its "trysky".
    label(p, QPointF(246, 90), QStringLiteral("trysky"), 7, darkSteel);
}

// The beam's whole path, each stage named: gun, lens, focusing optics,
// accelerating anode, deflection coils, mask and the luminescent layer.
void beamPath(QPainter& p)
{
    QPainterPath outline;
    outline.moveTo(4, 70);
    outline.lineTo(110, 70);
    outline.cubicTo(118, 70, 122, 24, 140, 20);
    outline.lineTo(158, 20);
    outline.lineTo(158, 140);
    outline.lineTo(140, 140);
    outline.cubicTo(122, 136, 118, 90, 110, 90);
    outline.lineTo(4, 90);
    outline.closeSubpath();
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(0xe8, 0xee, 0xf3));
    p.drawPath(outline);

    // Electrodes as pairs of plates either side of the axis.
    const auto plates = [&p](qreal left, qreal width, const QColor& colour) {
        body(p, QRectF(left, 71.5, width, 4), 1, colour);
        body(p, QRectF(left, 84.5, width, 4), 1, colour);
    };
    for (int i = 0; i < 3; ++i)
        body(p, QRectF(6, 73.5 + i * 5, 12, 3), 1, darkSteel);
    plates(28, 4, steel);
    plates(44, 16, steel);
    plates(72, 10, amber);

    // The beams cross in the lens (the crossover), stay within the
    // electrodes' opening while focused, and the coils turn them towards
    // the screen.
    std::array<QPolygonF, 3> beams;
    for (int i = 0; i < 3; ++i) {
        const qreal y = 75 + i * 5;
        beams[i] = {QPointF(18, y), QPointF(30, 80), QPointF(60, 80 + (80 - y) * 0.4), QPointF(88, 80 + (80 - y) * 0.6),
                    QPointF(99, 80 + (80 - y) * 1.6)};
    }
    maskSection(p, 134, 27, 133, 60);
    beamsThroughOpening(p, beams, QPointF(134, 60), QRectF(151, 22, 5, 116));
    winding(p, QRectF(90, 64, 18, 32), 5);

    const auto name = [&p](QPointF part, QPointF text, const QString& first, const QString& second) {
        p.setPen(pen(darkSteel, 0.6));
        const qreal end = text.y() < part.y() ? text.y() + (second.isEmpty() ? 4 : 10) : text.y() - 4;
        p.drawLine(part, QPointF(part.x(), end));
        label(p, text, first, 6, darkSteel);
        if (!second.isEmpty())
            label(p, text + QPointF(0, 6.5), second, 6, darkSteel);
    };
    name(QPointF(12, 90), QPointF(15, 100), QStringLiteral("elektronové"), QStringLiteral("dělo"));
    name(QPointF(30, 71), QPointF(30, 50), QStringLiteral("elektronová"), QStringLiteral("čočka"));
    name(QPointF(52, 89), QPointF(52, 100), QStringLiteral("elektronová"), QStringLiteral("optika"));
    name(QPointF(77, 71), QPointF(77, 50), QStringLiteral("urychlovací"), QStringLiteral("anoda"));
    name(QPointF(99, 96), QPointF(97, 107), QStringLiteral("vychylovací"), QStringLiteral("cívky"));
    name(QPointF(134, 27), QPointF(130, 10), QStringLiteral("stínící maska"), QString());
    name(QPointF(153.5, 140), QPointF(146, 150), QStringLiteral("luminiscenční vrstva"), QString());
}

const bool registered = registerKind(QStringLiteral("tube:bulb"), {140, 120}, bulb)
    && registerKind(QStringLiteral("tube:section"), {152, 124}, sectionOnly)
    && registerKind(QStringLiteral("tube:beamPath"), {180, 160}, beamPath)
    && registerKind(QStringLiteral("tube:deltaParts"), {250, 60}, [](QPainter& p) { parts(p, System::delta); })
    && registerKind(QStringLiteral("tube:inlineParts"), {250, 60}, [](QPainter& p) { parts(p, System::inLine); })
    && registerKind(QStringLiteral("tube:trinitronParts"), {250, 60}, [](QPainter& p) { parts(p, System::trinitron); })
    && registerKind(QStringLiteral("tube:deltaPrinciple"), {264, 124}, [](QPainter& p) { principle(p, System::delta); })
    && registerKind(QStringLiteral("tube:inlinePrinciple"), {264, 124}, [](QPainter& p) { principle(p, System::inLine); })
    && registerKind(QStringLiteral("tube:trinitronPrinciple"), {264, 124},
                    [](QPainter& p) { principle(p, System::trinitron); });

} // namespace

} // namespace veloran::art
