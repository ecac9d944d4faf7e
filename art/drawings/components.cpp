// Coils and capacitors: the parts, their circuit symbols and simple circuits;
// the diode symbols, drawn the same way.

#include <QPainterPath>

#include <cmath>
#include <tuple>

#include "draw_kit.h"
#include "registry.h"

namespace veloran::art {

namespace {

using namespace kit;

// --- circuit symbols, drawn along a horizontal lead from `left` to `right` ---

void coilSymbol(QPainter& p, qreal left, qreal right, qreal y, qreal width = 2)
{
    const qreal body = (right - left) * 0.6;
    const qreal start = left + (right - left - body) / 2;
    const qreal hump = body / 4;
    p.setPen(pen(ink, width));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(left, y), QPointF(start, y));
    p.drawLine(QPointF(start + body, y), QPointF(right, y));
    QPainterPath humps;
    humps.moveTo(start, y);
    for (int i = 0; i < 4; ++i)
        humps.arcTo(QRectF(start + i * hump, y - hump / 2, hump, hump), 180, -180);
    p.drawPath(humps);
}

void capacitorSymbol(QPainter& p, qreal left, qreal right, qreal y, qreal height, qreal width = 2)
{
    const qreal middle = (left + right) / 2;
    const qreal gap = height * 0.22;
    p.setPen(pen(ink, width));
    p.drawLine(QPointF(left, y), QPointF(middle - gap / 2, y));
    p.drawLine(QPointF(middle + gap / 2, y), QPointF(right, y));
    p.setPen(pen(ink, width * 1.6));
    p.drawLine(QPointF(middle - gap / 2, y - height / 2), QPointF(middle - gap / 2, y + height / 2));
    p.drawLine(QPointF(middle + gap / 2, y - height / 2), QPointF(middle + gap / 2, y + height / 2));
}

void diodeSymbol(QPainter& p, qreal left, qreal right, qreal y, qreal height, bool reversed = false,
                 qreal width = 2)
{
    const qreal middle = (left + right) / 2;
    const qreal half = height / 2;
    const qreal direction = reversed ? -1 : 1;
    p.setPen(pen(ink, width));
    p.drawLine(QPointF(left, y), QPointF(right, y));
    p.setBrush(ink);
    p.drawPolygon(QPolygonF{QPointF(middle - direction * half, y - half), QPointF(middle - direction * half, y + half),
                            QPointF(middle + direction * half * 0.9, y)});
    p.drawLine(QPointF(middle + direction * half * 0.9, y - half), QPointF(middle + direction * half * 0.9, y + half));
}

void symbolCoil(QPainter& p) { coilSymbol(p, 2, 78, 18); }
void symbolCapacitor(QPainter& p) { capacitorSymbol(p, 2, 78, 16, 26); }
void symbolDiode(QPainter& p) { diodeSymbol(p, 4, 124, 19, 26); }

void symbolLed(QPainter& p)
{
    diodeSymbol(p, 4, 88, 34, 26);
    // The light leaves the symbol: the arrows start clear of the bar, so
    // neither reads as the bar drawn longer.
    arrow(p, QPointF(58, 14), QPointF(70, 2), ink, 1.6);
    arrow(p, QPointF(66, 18), QPointF(78, 6), ink, 1.6);
}

// --- parts ---

void solenoid(QPainter& p)
{
    const QRectF core(26, 44, 128, 24);
    const QRectF turns(40, 30, 100, 52);
    const qreal axis = core.center().y();
    p.setPen(pen(ink, 1));
    p.setBrush(shaded(core, QColor(0xe9, 0xdc, 0xbf), false));
    p.drawRect(core);
    // The field lines are closed: along the core, out of its right end, round
    // outside the coil and into its left end; a line nearer the axis goes
    // farther out. Drawn before the turns, which hide their run in the core.
    const QColor field(0x8a, 0x96, 0xa3);
    p.setBrush(Qt::NoBrush);
    for (const auto& [inCore, outside, reach] : {std::tuple{4.0, 52.0, 16.0}, std::tuple{9.0, 38.0, 9.0}}) {
        for (int side : {-1, 1}) {
            const qreal y = axis + side * inCore;
            const qreal around = axis + side * outside;
            QPainterPath loop;
            loop.moveTo(core.left(), y);
            loop.lineTo(core.right(), y);
            loop.cubicTo(core.right() + reach, y, core.right() + reach, around, core.right() - 20, around);
            loop.lineTo(core.left() + 20, around);
            loop.cubicTo(core.left() - reach, around, core.left() - reach, y, core.left(), y);
            p.setPen(pen(field, 1.1));
            p.drawPath(loop);
            // Only the head: its size comes with the width.
            arrow(p, QPointF(core.center().x() + 4, around), QPointF(core.center().x() - 2.5, around), field, 1.6);
        }
    }
    winding(p, turns, 12);
    wire(p, {QPointF(turns.left() + 4, turns.top() + 6), QPointF(30, 20), QPointF(4, 20)});
    wire(p, {QPointF(turns.right() - 4, turns.bottom() - 6), QPointF(150, 96), QPointF(176, 96)});
    // Beside the coil, clear of the field lines.
    label(p, QPointF(172, axis), QStringLiteral("L"), 10, ink, true);
}

void former(QPainter& p)
{
    // Upright coils: the core through the former, its ends showing above and
    // below the flanges, the turns stacked between them.
    for (int i = 0; i < 2; ++i) {
        const qreal centre = 37 + i * 62;
        body(p, QRectF(centre - 5, 6, 10, 108), 2, darkSteel);
        body(p, QRectF(centre - 23, 18, 46, 7), 1, QColor(0xe9, 0xdc, 0xbf));
        body(p, QRectF(centre - 23, 95, 46, 7), 1, QColor(0xe9, 0xdc, 0xbf));
        winding(p, QRectF(centre - 19, 25, 38, 70), 12, true);
    }
}

void spiral(QPainter& p)
{
    QPainterPath path;
    const QPointF centre(70, 58);
    for (int i = 0; i <= 400; ++i) {
        const qreal angle = i * 0.06;
        const qreal radius = 6 + angle * 2.0;
        const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    // The inner end's lead runs under the turns: drawn first, the turns
    // cross it with a white margin, so it touches none of them.
    wire(p, {centre + QPointF(6, 0), QPointF(130, 58)});
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(Qt::white, 5.2));
    p.drawPath(path);
    p.setPen(pen(copper.darker(140), 3.2));
    p.drawPath(path);
    p.setPen(pen(copper.lighter(120), 1.6));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(centre + QPointF(6, 0), 1.7, 1.7);
    // The outer end gets its own terminal, led out clear of the turns.
    wire(p, {path.currentPosition(), QPointF(130, path.currentPosition().y())});
}

void electrolytic(QPainter& p)
{
    const struct { qreal x, width, height; QColor color; } parts[] = {
        {16, 30, 70, QColor(0x2f, 0x4f, 0x8f)}, {58, 24, 52, QColor(0x22, 0x22, 0x26)}, {92, 20, 40, QColor(0x3a, 0x6b, 0x45)}};
    for (const auto& part : parts) {
        const qreal top = 90 - part.height;
        body(p, QRectF(part.x, top, part.width, part.height), 4, part.color);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawRect(QRectF(part.x + part.width * 0.62, top + 3, part.width * 0.18, part.height - 6));
        body(p, QRectF(part.x, top - 3, part.width, 6), 3, steel);
        p.setPen(pen(darkSteel, 1.4));
        p.drawLine(QPointF(part.x + part.width * 0.3, 90), QPointF(part.x + part.width * 0.3, 108));
        p.drawLine(QPointF(part.x + part.width * 0.7, 90), QPointF(part.x + part.width * 0.7, 104));
    }
}

void plates(QPainter& p)
{
    p.setPen(pen(ink, 1));
    p.setBrush(QColor(0xf7, 0xf1, 0xd9));
    p.drawRect(QRectF(58, 14, 24, 76));
    p.setBrush(shaded(QRectF(48, 8, 10, 88), north));
    p.drawRect(QRectF(48, 8, 10, 88));
    p.setBrush(shaded(QRectF(82, 8, 10, 88), south));
    p.drawRect(QRectF(82, 8, 10, 88));
    for (qreal y = 16; y < 92; y += 13) {
        label(p, QPointF(53, y + 4), QStringLiteral("+"), 8, Qt::white, true);
        label(p, QPointF(87, y + 4), QStringLiteral("−"), 8, Qt::white, true);
        arrow(p, QPointF(60, y + 4), QPointF(80, y + 4), QColor(0xb0, 0x9a, 0x5a), 0.8);
    }
    wire(p, {QPointF(48, 52), QPointF(16, 52)});
    wire(p, {QPointF(92, 52), QPointF(124, 52)});
    label(p, QPointF(70, 107), QStringLiteral("dielektrikum"), 10, ink);
    label(p, QPointF(30, 42), QStringLiteral("+Q"), 10, north, true);
    label(p, QPointF(110, 42), QStringLiteral("−Q"), 10, south, true);
}

void mixed(QPainter& p)
{
    electrolytic(p);
    // Ceramic discs beside the electrolytic cans, one behind the other, so
    // that each keeps its own leads.
    for (int i = 0; i < 2; ++i) {
        const QPointF centre(i ? 134 : 118, i ? 72 : 32);
        p.setPen(pen(QColor(0x9b, 0x5a, 0x1e), 1));
        p.setBrush(shaded(QRectF(centre.x() - 12, centre.y() - 12, 24, 24), QColor(0xe0, 0x8a, 0x2f)));
        p.drawEllipse(centre, 12, 12);
        p.setPen(pen(darkSteel, 1.3));
        p.drawLine(centre + QPointF(-5, 12), centre + QPointF(-5, 22));
        p.drawLine(centre + QPointF(5, 12), centre + QPointF(5, 22));
    }
}

// --- circuits ---

// A lead from a terminal to where it joins the first or last part: the
// terminal gets a dot, the join none, as nothing branches there.
void terminalLead(QPainter& p, QPointF terminal, QPointF join)
{
    p.setPen(pen(ink, 1.3));
    p.drawLine(terminal, join);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(terminal, 1.7, 1.7);
}

void seriesCircuit(QPainter& p, bool coils)
{
    terminalLead(p, QPointF(4, 30), QPointF(16, 30));
    for (int i = 0; i < 3; ++i) {
        const qreal left = 16 + i * 44;
        if (coils)
            coilSymbol(p, left, left + 44, 30, 1.6);
        else
            capacitorSymbol(p, left, left + 44, 30, 22, 1.6);
        label(p, QPointF(left + 22, 52), QStringLiteral("%1%2").arg(coils ? 'L' : 'C').arg(i + 1), 8, ink, true);
    }
    terminalLead(p, QPointF(160, 30), QPointF(148, 30));
}

void parallelCircuit(QPainter& p, bool coils)
{
    wire(p, {QPointF(4, 50), QPointF(40, 50)});
    wire(p, {QPointF(124, 50), QPointF(160, 50)});
    p.setPen(pen(ink, 1.6));
    p.drawLine(QPointF(40, 14), QPointF(40, 86));
    p.drawLine(QPointF(124, 14), QPointF(124, 86));
    for (int i = 0; i < 3; ++i) {
        const qreal y = 14 + i * 36;
        if (coils)
            coilSymbol(p, 40, 124, y, 1.6);
        else
            capacitorSymbol(p, 40, 124, y, 20, 1.6);
        // Each name beside its own part: under the coil's turns, or right of
        // the capacitor's plates.
        const QPointF name = coils ? QPointF(82, y + 9) : QPointF(102, y - 8);
        label(p, name, QStringLiteral("%1%2").arg(coils ? 'L' : 'C').arg(i + 1), 10.5, ink, true);
    }
}

const bool registered = registerKind(QStringLiteral("symbol:coil"), {80, 32}, symbolCoil)
    && registerKind(QStringLiteral("symbol:capacitor"), {80, 32}, symbolCapacitor)
    && registerKind(QStringLiteral("symbol:diode"), {128, 38}, symbolDiode)
    && registerKind(QStringLiteral("symbol:led"), {92, 50}, symbolLed)
    && registerKind(QStringLiteral("coil:solenoid"), {180, 112}, solenoid)
    && registerKind(QStringLiteral("coil:former"), {140, 120}, former)
    && registerKind(QStringLiteral("coil:spiral"), {140, 116}, spiral)
    && registerKind(QStringLiteral("capacitor:electrolytic"), {124, 112}, electrolytic)
    && registerKind(QStringLiteral("capacitor:plates"), {140, 118}, plates)
    && registerKind(QStringLiteral("capacitor:mixed"), {148, 112}, mixed)
    && registerKind(QStringLiteral("circuit:coilSeries"), {164, 60}, [](QPainter& p) { seriesCircuit(p, true); })
    && registerKind(QStringLiteral("circuit:capacitorSeries"), {164, 60}, [](QPainter& p) { seriesCircuit(p, false); })
    && registerKind(QStringLiteral("circuit:coilParallel"), {164, 100}, [](QPainter& p) { parallelCircuit(p, true); })
    && registerKind(QStringLiteral("circuit:capacitorParallel"), {164, 100},
                    [](QPainter& p) { parallelCircuit(p, false); });

} // namespace

} // namespace veloran::art
