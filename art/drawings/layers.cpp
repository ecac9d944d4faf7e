// Layered structures in section (discs, liquid-crystal cells, a plasma cell),
// each layer named at the side.

#include <QPainterPath>

#include <vector>

#include "draw_kit.h"
#include "registry.h"

namespace veloran::art {

namespace {

using namespace kit;

enum class Pattern { plain, pits, groove, rods, twistedRods, electrodes };

struct Layer {
    const char* name;
    QColor color;
    qreal thickness;
    Pattern pattern = Pattern::plain;
    // How far the name's leader reaches into the band from its right edge.
    qreal reach = 6;
    // What fills the pits or the groove: the layer laid over them flows into
    // them. Left unset, they are drawn as the metal that lines them.
    QColor hollow = QColor(0xb8, 0xbf, 0xc8);
};

constexpr qreal stackLeft = 8;
constexpr qreal stackWidth = 104;
// How far the pits and the groove reach into the polycarbonate, as a share of it.
constexpr qreal pitDepth = 0.45;

// Whole electrode strips only, set evenly across the band.
std::vector<QRectF> electrodeStrips(const QRectF& band)
{
    const int count = int((band.width() - 6) / 26);
    const qreal first = band.center().x() - (count * 26 - 10) / 2;
    std::vector<QRectF> strips;
    for (int i = 0; i < count; ++i)
        strips.emplace_back(first + i * 26, band.top(), 16, band.height());
    return strips;
}

void drawPattern(QPainter& p, const QRectF& band, Pattern pattern, const QColor& hollow)
{
    p.save();
    p.setClipRect(band);
    switch (pattern) {
    case Pattern::plain:
        break;
    case Pattern::pits:
    case Pattern::groove: {
        p.setPen(Qt::NoPen);
        p.setBrush(hollow);
        const qreal pitch = pattern == Pattern::pits ? 18 : 12;
        const qreal width = pattern == Pattern::pits ? 9 : 5;
        // One pit (or turn of the groove) sits in the middle, under the laser's focus.
        qreal x = band.center().x() - width / 2;
        while (x - pitch >= band.left())
            x -= pitch;
        for (; x + width <= band.right(); x += pitch)
            p.drawRect(QRectF(x, band.top(), width, band.height() * pitDepth));
        break;
    }
    case Pattern::rods:
    case Pattern::twistedRods:
        p.setPen(pen(QColor(0x5b, 0x4a, 0x8c), 1.4));
        for (qreal x = band.left() + 5; x < band.right(); x += 7) {
            for (int row = 0; row < 3; ++row) {
                const qreal y = band.top() + band.height() * (0.2 + 0.3 * row);
                const qreal tilt = pattern == Pattern::twistedRods ? (row - 1) * 2.0 : 0;
                const qreal half = pattern == Pattern::rods ? band.height() * 0.12 : 2.6;
                if (pattern == Pattern::rods)
                    p.drawLine(QPointF(x, y - half), QPointF(x, y + half));
                else
                    p.drawLine(QPointF(x - half - tilt, y), QPointF(x + half + tilt, y));
            }
        }
        break;
    case Pattern::electrodes: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe8, 0xb9, 0x5a));
        for (const QRectF& strip : electrodeStrips(band))
            p.drawRect(strip);
        break;
    }
    }
    p.restore();
}

// How wide a stack is drawn and how its names are set beside it.
struct Look {
    qreal width = stackWidth;
    qreal labelSize = 7;
    qreal labelPitch = 11;
    qreal firstLabel = 6; // below the top of the stack
};

// Draws the stack's bands from the top down; returns the bottom edge.
qreal bands(QPainter& p, const std::vector<Layer>& layers, qreal top, const Look& look)
{
    qreal y = top;
    for (const Layer& layer : layers) {
        const QRectF band(stackLeft, y, look.width, layer.thickness);
        p.setPen(pen(ink, 0.6));
        p.setBrush(shaded(band, layer.color, false));
        p.drawRect(band);
        drawPattern(p, band, layer.pattern, layer.hollow);
        y += layer.thickness;
    }
    return y;
}

// Names every layer of the stack on the right, a leader running from each
// name into its band.
void names(QPainter& p, const std::vector<Layer>& layers, qreal top, const Look& look)
{
    qreal y = top;
    const qreal labelSize = look.labelSize;
    const qreal right = stackLeft + look.width;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        const qreal middle = y + layer.thickness / 2;
        const qreal textY = top + look.firstLabel + i * look.labelPitch;
        p.setPen(pen(darkSteel, 0.6));
        p.drawLine(QPointF(right - layer.reach, middle), QPointF(right + 8, middle));
        p.drawLine(QPointF(right + 8, middle), QPointF(right + 14, textY));
        p.save();
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(64);
        p.setFont(font);
        p.setPen(ink);
        p.translate(right + 17, textY + labelSize * 0.35);
        p.scale(labelSize / 64, labelSize / 64);
        p.drawText(QPointF(0, 0), QString::fromUtf8(layer.name));
        p.restore();
        y += layer.thickness;
    }
}

// Draws the stack from the top down and names every layer on the right;
// returns the bottom edge.
qreal stack(QPainter& p, const std::vector<Layer>& layers, qreal top, const Look& look = {})
{
    const qreal bottom = bands(p, layers, top, look);
    names(p, layers, top, look);
    return bottom;
}

// The beam is wide where it enters the disc and comes to a point only on the
// information layer, so dust and scratches on the surface stay out of focus.
// It bends towards the normal in the polycarbonate, so the cone is steeper inside.
void laserFromBelow(QPainter& p, qreal bottom, QPointF focus)
{
    const qreal atSurface = 7;
    const qreal below = 26;
    const qreal atLens = atSurface + below * 0.6;
    const qreal x = focus.x();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0x3a, 0x3a, 130));
    p.drawPolygon(QPolygonF{QPointF(x - atLens, bottom + below), QPointF(x - atSurface, bottom),
                            QPointF(x + atSurface, bottom), QPointF(x + atLens, bottom + below)});
    p.setBrush(QColor(0xe0, 0x3a, 0x3a, 95));
    p.setPen(pen(QColor(0xd0, 0x2a, 0x2a, 170), 0.5));
    p.drawPolygon(QPolygonF{QPointF(x - atSurface, bottom), focus, QPointF(x + atSurface, bottom)});
    label(p, QPointF(x, bottom + 32), QStringLiteral("laserový paprsek"), 6.5, north, true);
}

const QColor lacquer(0x8f, 0xc3, 0x8a);
const QColor aluminium(0xc9, 0xcf, 0xd6);
const QColor gold(0xe3, 0xc0, 0x5c);
const QColor polycarbonate(0xe4, 0xef, 0xf7);
const QColor dye(0x5f, 0x9e, 0xc2);
const QColor dielectric(0xe6, 0xd8, 0xb5);
const QColor phaseChange(0x7d, 0x80, 0x93);
const QColor polariser(0x9b, 0xa7, 0xb5);
const QColor glassLayer(0xd3, 0xea, 0xf3);
const QColor electrode(0xe8, 0xc9, 0x8a);
const QColor crystal(0xea, 0xe3, 0xf7);

// Top edge of layer `index` in a stack drawn from `top`.
qreal layerTop(const std::vector<Layer>& layers, qreal top, std::size_t index)
{
    for (std::size_t i = 0; i < index; ++i)
        top += layers[i].thickness;
    return top;
}

constexpr qreal discTop = 6;
constexpr qreal discMiddle = stackLeft + stackWidth / 2;

void cdRom(QPainter& p)
{
    const std::vector<Layer> layers{{"ochranná vrstva (lak)", lacquer, 8}, {"odrazová vrstva (hliník)", aluminium, 6},
                                    {"polykarbonát s prohlubněmi", polycarbonate, 30, Pattern::pits}};
    const qreal bottom = stack(p, layers, discTop);
    // Focused on the floor of the middle pit, where the light is reflected.
    const qreal pitFloor = layerTop(layers, discTop, 2) + layers[2].thickness * pitDepth;
    laserFromBelow(p, bottom, QPointF(discMiddle, pitFloor));
}

void cdR(QPainter& p)
{
    const std::vector<Layer> layers{{"ochranná vrstva (lak)", lacquer, 7}, {"odrazová vrstva (zlato)", gold, 5},
                                    {"záznamová vrstva (barvivo)", dye, 8},
                                    {"polykarbonát s drážkou", polycarbonate, 26, Pattern::groove, 6, dye}};
    const qreal bottom = stack(p, layers, discTop);
    laserFromBelow(p, bottom, QPointF(discMiddle, layerTop(layers, discTop, 2) + layers[2].thickness / 2));
}

void cdRw(QPainter& p)
{
    // Six layers: the thin ones are drawn thick enough, and their names set
    // closely enough, that each leader runs clear of its neighbours.
    const std::vector<Layer> layers{{"ochranná vrstva (lak)", lacquer, 7}, {"odrazová vrstva", aluminium, 7},
                                    {"dielektrikum", dielectric, 7}, {"záznamová vrstva (fázová změna)", phaseChange, 8},
                                    {"dielektrikum", dielectric, 7},
                                    {"polykarbonát s drážkou", polycarbonate, 20, Pattern::groove, 6, dielectric}};
    const qreal bottom = stack(p, layers, discTop, {.labelPitch = 9.5, .firstLabel = 4});
    laserFromBelow(p, bottom, QPointF(discMiddle, layerTop(layers, discTop, 3) + layers[3].thickness / 2));
}

std::vector<Layer> lcdCell(Pattern molecules)
{
    // The two polarisers are crossed: each names the direction it lets through.
    return {{"polarizátor 90°", polariser, 6},     {"sklo", glassLayer, 9},
            {"průhledná elektroda", electrode, 3}, {"kapalný krystal", crystal, 26, molecules},
            {"průhledná elektroda", electrode, 3}, {"sklo", glassLayer, 9},
            {"polarizátor 0°", polariser, 6}};
}

void lcd(QPainter& p)
{
    const qreal bottom = stack(p, lcdCell(Pattern::twistedRods), 14);
    arrow(p, QPointF(60, bottom + 20), QPointF(60, bottom + 2), amber, 2);
    arrow(p, QPointF(60, 12), QPointF(60, 0), amber, 2);
    label(p, QPointF(80, bottom + 14), QStringLiteral("světlo"), 6.5, amber.darker(130), true);
}

// Moved right so the battery at the left of the cell stays in the picture.
constexpr qreal batteryRoom = 16;

void lcdVoltage(QPainter& p)
{
    p.translate(batteryRoom, 0);
    const std::vector<Layer> layers = lcdCell(Pattern::rods);
    const qreal top = 14;
    const qreal bottom = stack(p, layers, top);
    arrow(p, QPointF(60, bottom + 20), QPointF(60, bottom + 2), amber, 2);
    p.setPen(pen(north, 2));
    p.drawLine(QPointF(52, 4), QPointF(68, 12));
    p.drawLine(QPointF(52, 12), QPointF(68, 4));
    // Leads from the two electrodes to a battery standing upright beside the
    // cell: the long thin plate and the short thick one with a gap between.
    const qreal upper = layerTop(layers, top, 2) + layers[2].thickness / 2;
    const qreal lower = layerTop(layers, top, 4) + layers[4].thickness / 2;
    const qreal x = -1;
    const qreal middle = (upper + lower) / 2;
    const qreal longPlate = middle - 3;
    const qreal shortPlate = middle + 3;
    p.setPen(pen(ink, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{QPointF(stackLeft, upper), QPointF(x, upper), QPointF(x, longPlate)});
    p.drawPolyline(QPolygonF{QPointF(stackLeft, lower), QPointF(x, lower), QPointF(x, shortPlate)});
    QPen plate = pen(ink, 1.2);
    plate.setCapStyle(Qt::FlatCap);
    p.setPen(plate);
    p.drawLine(QPointF(x - 6.5, longPlate), QPointF(x + 6.5, longPlate));
    plate.setWidthF(3);
    p.setPen(plate);
    p.drawLine(QPointF(x - 3.5, shortPlate), QPointF(x + 3.5, shortPlate));
    label(p, QPointF(x - 11.5, middle), QStringLiteral("U"), 6.5, ink, true);
}

void lcdSegment(QPainter& p)
{
    // Thick layers and large names: the card is nearly square.
    const Look look{96, 9, 17, 8.5};
    // The electrodes' name leads to the last strip, not to the glass beside it.
    const qreal right = stackLeft + look.width;
    const qreal intoStrip = right - electrodeStrips(QRectF(stackLeft, 0, look.width, 1)).back().center().x();
    stack(p,
          {{"polarizátor", polariser, 12}, {"sklo", glassLayer, 20},
           {"segmentové elektrody", glassLayer, 9, Pattern::electrodes, intoStrip},
           {"kapalný krystal", crystal, 44, Pattern::twistedRods}, {"společná elektroda", electrode, 9},
           {"sklo", glassLayer, 20}, {"polarizátor", polariser, 12}, {"odrazová vrstva", aluminium, 10}},
          6, look);
}

void plasmaCell(QPainter& p)
{
    const Look look{96, 9, 17.6, 9};
    const qreal rib = 4;
    const qreal pitch = (look.width - rib) / 3;
    // The gas and the phosphor are named across the last rib, on the glow and
    // on the blue strip of the right cell, not on the rib that closes it.
    const qreal intoCell = rib + pitch * 0.35;
    // The display electrodes run along the row, across all three cells; each
    // cell has an address electrode of its own under it, or its colour could
    // not be lit alone. The name leads to the right cell's one.
    const qreal intoStrip = rib + (pitch - rib) / 2;
    const std::vector<Layer> layers{{"přední sklo", glassLayer, 18},
                                    {"průhledné elektrody", electrode, 8},
                                    {"dielektrikum a MgO", dielectric, 10},
                                    {"výboj v plynu (UV)", QColor(0xf3, 0xd6, 0xf0), 50, Pattern::plain, intoCell},
                                    {"luminofor R, G, B", QColor(0xd9, 0xe8, 0xc9), 12, Pattern::plain, intoCell},
                                    {"řídicí elektrody", dielectric, 7, Pattern::plain, intoStrip},
                                    {"zadní sklo", glassLayer, 18}};
    const qreal top = 6;
    bands(p, layers, top, look);
    // Barrier ribs closing each cell, the coloured phosphor on its floor and
    // the discharge in the gas above it.
    const qreal gasTop = layerTop(layers, top, 3);
    const qreal phosphorTop = layerTop(layers, top, 4);
    const qreal floor = phosphorTop + layers[4].thickness;
    const QColor colours[] = {phosphorRed, phosphorGreen, phosphorBlue};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        const qreal x = stackLeft + i * pitch;
        p.setBrush(QColor(0xf0, 0xf0, 0xf0));
        p.drawRect(QRectF(x, gasTop, rib, floor - gasTop));
        if (i == 3)
            break;
        const QRectF cell(x + rib, gasTop, pitch - rib, floor - gasTop);
        p.setBrush(colours[i]);
        p.drawRect(QRectF(cell.left(), phosphorTop, cell.width(), layers[4].thickness));
        p.setBrush(electrode);
        p.drawRect(QRectF(cell.center().x() - cell.width() / 4, floor, cell.width() / 2, layers[5].thickness));
        p.setBrush(QColor(0xd9, 0x6a, 0xd0, 90));
        p.drawEllipse(QRectF(cell.left() + 3, gasTop + 6, cell.width() - 6, (phosphorTop - gasTop) * 0.62));
    }
    names(p, layers, top, look);
}

const bool registered = registerKind(QStringLiteral("layers:cdRom"), {220, 90}, cdRom)
    && registerKind(QStringLiteral("layers:cdR"), {220, 90}, cdR)
    && registerKind(QStringLiteral("layers:cdRw"), {236, 98}, cdRw)
    && registerKind(QStringLiteral("layers:lcd"), {200, 102}, lcd)
    && registerKind(QStringLiteral("layers:lcdVoltage"), {200 + batteryRoom, 102}, lcdVoltage)
    && registerKind(QStringLiteral("layers:lcdSegment"), {212, 150}, lcdSegment)
    && registerKind(QStringLiteral("layers:plasmaCell"), {212, 136}, plasmaCell);

} // namespace

} // namespace veloran::art
