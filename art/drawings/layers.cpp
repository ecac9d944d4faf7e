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
};

constexpr qreal stackLeft = 8;
constexpr qreal stackWidth = 104;

void drawPattern(QPainter& p, const QRectF& band, Pattern pattern)
{
    p.save();
    p.setClipRect(band);
    switch (pattern) {
    case Pattern::plain:
        break;
    case Pattern::pits:
    case Pattern::groove:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xb8, 0xbf, 0xc8));
        for (qreal x = band.left() + 6; x < band.right(); x += pattern == Pattern::pits ? 18 : 12)
            p.drawRect(QRectF(x, band.top(), pattern == Pattern::pits ? 9 : 5, band.height() * 0.45));
        break;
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
    case Pattern::electrodes:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe8, 0xb9, 0x5a));
        for (qreal x = band.left() + 8; x < band.right() - 8; x += 26)
            p.drawRect(QRectF(x, band.top(), 16, band.height()));
        break;
    }
    p.restore();
}

// Draws the stack from the top down and names every layer on the right;
// returns the bottom edge.
qreal stack(QPainter& p, const std::vector<Layer>& layers, qreal top)
{
    qreal y = top;
    const qreal labelSize = 7;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        const QRectF band(stackLeft, y, stackWidth, layer.thickness);
        p.setPen(pen(ink, 0.6));
        p.setBrush(shaded(band, layer.color, false));
        p.drawRect(band);
        drawPattern(p, band, layer.pattern);
        const qreal textY = top + 6 + i * 11.0;
        p.setPen(pen(darkSteel, 0.6));
        p.drawLine(QPointF(band.right() - 6, band.center().y()), QPointF(band.right() + 8, band.center().y()));
        p.drawLine(QPointF(band.right() + 8, band.center().y()), QPointF(band.right() + 14, textY));
        p.save();
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(64);
        p.setFont(font);
        p.setPen(ink);
        p.translate(band.right() + 17, textY + labelSize * 0.35);
        p.scale(labelSize / 64, labelSize / 64);
        p.drawText(QPointF(0, 0), QString::fromUtf8(layer.name));
        p.restore();
        y += layer.thickness;
    }
    return y;
}

void laserFromBelow(QPainter& p, qreal bottom)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0x3a, 0x3a, 120));
    p.drawPolygon(QPolygonF{QPointF(50, bottom + 26), QPointF(58, bottom), QPointF(62, bottom), QPointF(70, bottom + 26)});
    label(p, QPointF(60, bottom + 32), QStringLiteral("laserový paprsek"), 6.5, north, true);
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

void cdRom(QPainter& p)
{
    const qreal bottom = stack(p, {{"ochranný lak", lacquer, 8}, {"odrazná vrstva (hliník)", aluminium, 6},
                                   {"polykarbonát s prohlubněmi", polycarbonate, 30, Pattern::pits}},
                               6);
    laserFromBelow(p, bottom);
}

void cdR(QPainter& p)
{
    const qreal bottom = stack(p, {{"ochranný lak", lacquer, 7}, {"odrazná vrstva (zlato)", gold, 5},
                                   {"záznamová vrstva (barvivo)", dye, 8},
                                   {"polykarbonát s drážkou", polycarbonate, 26, Pattern::groove}},
                               6);
    laserFromBelow(p, bottom);
}

void cdRw(QPainter& p)
{
    const qreal bottom = stack(p, {{"ochranný lak", lacquer, 6}, {"odrazná vrstva", aluminium, 5},
                                   {"dielektrikum", dielectric, 5}, {"záznamová vrstva (fázová změna)", phaseChange, 6},
                                   {"dielektrikum", dielectric, 5},
                                   {"polykarbonát s drážkou", polycarbonate, 22, Pattern::groove}},
                               6);
    laserFromBelow(p, bottom);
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

void lcdVoltage(QPainter& p)
{
    const qreal bottom = stack(p, lcdCell(Pattern::rods), 14);
    arrow(p, QPointF(60, bottom + 20), QPointF(60, bottom + 2), amber, 2);
    p.setPen(pen(north, 2));
    p.drawLine(QPointF(52, 4), QPointF(68, 12));
    p.drawLine(QPointF(52, 12), QPointF(68, 4));
    wire(p, {QPointF(8, 31), QPointF(0, 31), QPointF(0, 52)});
    wire(p, {QPointF(8, 60), QPointF(0, 60), QPointF(0, 58)});
    p.setPen(pen(ink, 1.4));
    p.drawLine(QPointF(-5, 52), QPointF(5, 52));
    p.drawLine(QPointF(-3, 57), QPointF(3, 57));
    label(p, QPointF(-7, 44), QStringLiteral("U"), 6.5, ink, true);
}

void lcdSegment(QPainter& p)
{
    stack(p, {{"polarizátor", polariser, 6}, {"sklo", glassLayer, 10},
              {"segmentové elektrody", glassLayer, 4, Pattern::electrodes}, {"kapalný krystal", crystal, 22, Pattern::twistedRods},
              {"společná elektroda", electrode, 4}, {"sklo", glassLayer, 10}, {"polarizátor", polariser, 6},
              {"odrazná vrstva", aluminium, 5}},
          8);
}

void plasmaCell(QPainter& p)
{
    stack(p, {{"přední sklo", glassLayer, 10}, {"zobrazovací elektrody", glassLayer, 5, Pattern::electrodes},
              {"dielektrikum a MgO", dielectric, 6}, {"výboj v plynu (UV)", QColor(0xf3, 0xd6, 0xf0), 24},
              {"luminofor R, G, B", QColor(0xd9, 0xe8, 0xc9), 7}, {"adresová elektroda", electrode, 4},
              {"zadní sklo", glassLayer, 10}},
          8);
    // Barrier ribs and coloured phosphors inside the gas space.
    const QColor colours[] = {phosphorRed, phosphorGreen, phosphorBlue};
    for (int i = 0; i < 3; ++i) {
        const qreal x = stackLeft + 4 + i * 34;
        p.setPen(Qt::NoPen);
        p.setBrush(colours[i]);
        p.drawRect(QRectF(x + 4, 53, 26, 7));
        p.setBrush(QColor(0xf0, 0xf0, 0xf0));
        p.drawRect(QRectF(x, 29, 4, 31));
        p.setBrush(QColor(0xd9, 0x6a, 0xd0, 90));
        p.drawEllipse(QRectF(x + 8, 33, 18, 14));
    }
}

const bool registered = registerKind(QStringLiteral("layers:cdRom"), {220, 90}, cdRom)
    && registerKind(QStringLiteral("layers:cdR"), {220, 90}, cdR)
    && registerKind(QStringLiteral("layers:cdRw"), {236, 92}, cdRw)
    && registerKind(QStringLiteral("layers:lcd"), {200, 102}, lcd)
    && registerKind(QStringLiteral("layers:lcdVoltage"), {200, 102}, lcdVoltage)
    && registerKind(QStringLiteral("layers:lcdSegment"), {200, 90}, lcdSegment)
    && registerKind(QStringLiteral("layers:plasmaCell"), {200, 86}, plasmaCell);

} // namespace

} // namespace veloran::art
