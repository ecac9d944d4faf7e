// Liquid crystals: rod-shaped molecules in their arrangements, and polarised light.

#include <QPainterPath>

#include <cmath>

#include "draw_kit.h"
#include "registry.h"

namespace veloran::art {

namespace {

using namespace kit;

const QColor molecule(0x6a, 0x55, 0xa8);

// One rod-shaped molecule, centred, at `angle` degrees from vertical.
void rod(QPainter& p, QPointF centre, qreal length, qreal angle, const QColor& color = molecule)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF shape(-length * 0.16, -length / 2, length * 0.32, length);
    p.setPen(pen(color.darker(140), 0.6));
    p.setBrush(shaded(shape, color));
    p.drawRoundedRect(shape, length * 0.16, length * 0.16);
    p.restore();
}

// A small deterministic jitter so the rods do not look machine-stamped.
qreal jitter(int i, qreal amount)
{
    return std::sin(i * 12.9898) * amount;
}

void drop(QPainter& p)
{
    QRadialGradient glow(QPointF(70, 52), 60);
    glow.setColorAt(0, QColor(0xf4, 0xee, 0xff));
    glow.setColorAt(1, QColor(0xc9, 0xbd, 0xe8));
    p.setPen(pen(molecule.darker(130), 1));
    p.setBrush(glow);
    p.drawRoundedRect(QRectF(10, 10, 120, 84), 18, 18);
    int i = 0;
    for (qreal y = 22; y < 90; y += 14)
        for (qreal x = 20 + (int(y) % 28 ? 6 : 0); x < 124; x += 12, ++i)
            rod(p, QPointF(x + jitter(i, 2), y + jitter(i + 7, 2)), 11, 20 + jitter(i + 3, 25));
}

void smectic(QPainter& p)
{
    int i = 0;
    for (int layer = 0; layer < 3; ++layer) {
        const qreal y = 12 + layer * 24;
        if (layer > 0) {
            p.setPen(pen(QColor(0xc5, 0xc0, 0xd8), 0.8));
            p.drawLine(QPointF(4, y - 12), QPointF(156, y - 12));
        }
        for (qreal x = 10; x < 154; x += 10, ++i)
            rod(p, QPointF(x, y), 18, jitter(i, 6));
    }
}

// A scattered value in -1..1, unrelated from one index to the next.
qreal scatter(int i, int salt)
{
    const qreal v = std::sin(i * 12.9898 + salt * 78.233) * 43758.5453;
    return 2 * (v - std::floor(v)) - 1;
}

void nematic(QPainter& p)
{
    // Roughly parallel, but in no rows or layers: the molecules' places are
    // random, only their direction is shared.
    int i = 0;
    for (int row = 0; row < 4; ++row)
        for (qreal x = 9 + (row % 2) * 6; x < 154; x += 12, ++i)
            rod(p, QPointF(x + scatter(i, 1) * 2.5, 12 + row * 16 + scatter(i, 2) * 1.5), 12, 12 + scatter(i, 3) * 10);
}

// Two glass plates of a cell, their inner faces the electrodes.
void cellPlates(QPainter& p, qreal left, qreal width)
{
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(0xd3, 0xea, 0xf3));
    p.drawRect(QRectF(left, 6, width, 7));
    p.drawRect(QRectF(left, 99, width, 7));
}

void twisted(QPainter& p)
{
    // Without a field the molecules between two rubbed plates turn by a right
    // angle, layer by layer; a field across the plates stands them all along it.
    constexpr int layers = 5;
    cellPlates(p, 4, 52);
    for (int layer = 0; layer < layers; ++layer) {
        const qreal y = 24 + layer * 16;
        const qreal turn = layer * 90.0 / (layers - 1);
        const qreal width = 11 * std::abs(std::cos(turn * M_PI / 180)) + 4;
        for (int column = 0; column < 3; ++column) {
            p.save();
            p.translate(12 + column * 18, y);
            p.scale(width / 15, 1);
            rod(p, QPointF(0, 0), 15, 90);
            p.restore();
        }
    }
    label(p, QPointF(66, 10), QStringLiteral("0°"), 7, ink, true);
    label(p, QPointF(66, 102), QStringLiteral("90°"), 7, ink, true);

    cellPlates(p, 80, 52);
    for (int layer = 0; layer < layers; ++layer)
        for (int column = 0; column < 3; ++column)
            rod(p, QPointF(88 + column * 18, 24 + layer * 16), 13, 0);
    label(p, QPointF(139, 10), QStringLiteral("+"), 9, ink, true);
    label(p, QPointF(139, 102), QStringLiteral("−"), 9, ink, true);

    label(p, QPointF(30, 117), QStringLiteral("bez pole"), 8);
    label(p, QPointF(106, 117), QStringLiteral("v poli"), 8);
}

void polarisation(QPainter& p)
{
    // Unpolarised light, a polarising filter, then light vibrating in one plane.
    const qreal axis = 60;
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(24, axis);
        p.rotate(i * 45);
        doubleArrow(p, QPointF(0, -16), QPointF(0, 16), amber, 1.2);
        p.restore();
    }
    arrow(p, QPointF(44, axis), QPointF(58, axis), ink);
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(0x9b, 0xa7, 0xb5, 170));
    QPolygonF filter{QPointF(62, 24), QPointF(74, 16), QPointF(74, 96), QPointF(62, 104)};
    p.drawPolygon(filter);
    // The lines run the way the filter lets the light's oscillation through:
    // the same way as the light behind it oscillates.
    p.setPen(pen(ink, 0.7));
    for (qreal x = 64.5; x < 73; x += 2.5) {
        const qreal rise = (x - 62) * 8 / 12;
        p.drawLine(QPointF(x, 24 - rise + 3), QPointF(x, 104 - rise - 3));
    }
    sine(p, QRectF(78, axis - 18, 62, 36), 2.5, amber, 1.8);
    arrow(p, QPointF(140, axis), QPointF(148, axis), ink);
    doubleArrow(p, QPointF(155, axis - 24), QPointF(155, axis + 24), amber, 1.2);
}

const bool registered = registerKind(QStringLiteral("crystal:drop"), {140, 104}, drop)
    && registerKind(QStringLiteral("crystal:smectic"), {160, 72}, smectic)
    && registerKind(QStringLiteral("crystal:nematic"), {160, 72}, nematic)
    && registerKind(QStringLiteral("crystal:twisted"), {144, 124}, twisted)
    && registerKind(QStringLiteral("crystal:polarisation"), {160, 120}, polarisation);

} // namespace

} // namespace veloran::art
