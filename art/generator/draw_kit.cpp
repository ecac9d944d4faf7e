/*
 * Draws the small shapes that the pictures are put together from, in whatever units the painter's
 * transform sets. The drawing functions choose their own pen and brush and leave the painter's
 * state as they found it, so they can be called one after another, later shapes covering earlier
 * ones. Larger shapes are built from smaller ones: the double arrow from two arrows, arriving
 * sound from spreading waves, the pot magnet round a bar magnet. The magnets share one routine
 * that decides whether their letters can be read at the painter's current scale.
 */
#include "draw_kit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace veloran::art::kit {

// Round caps reach half the width past both ends of a line, and round joins keep sharp corners
// from growing spikes.
QPen pen(const QColor& color, qreal width, Qt::PenStyle style)
{
    QPen result(color, width, style);
    result.setJoinStyle(Qt::RoundJoin);
    result.setCapStyle(Qt::RoundCap);
    return result;
}

// The lightest stop sits at 35 percent, so the light seems to fall from the left, or from the top
// when `horizontal` is false. The gradient is fixed to the coordinates of `rect`, not to the shape
// later filled with it, so a shape elsewhere needs a brush of its own.
QBrush shaded(const QRectF& rect, const QColor& base, bool horizontal)
{
    QLinearGradient gradient(rect.topLeft(), horizontal ? rect.topRight() : rect.bottomLeft());
    gradient.setColorAt(0.0, base.darker(125));
    gradient.setColorAt(0.35, base.lighter(135));
    gradient.setColorAt(1.0, base.darker(140));
    return gradient;
}

void arrow(QPainter& painter, QPointF from, QPointF to, const QColor& color, qreal width)
{
    const QLineF line(from, to);
    // Points that coincide give no direction for the head, so nothing is drawn.
    if (line.length() < 1e-3)
        return;
    // The head grows with the line: width 1.5 gives a head 6 long and 2.7 to either side, while
    // widths below 1 keep a length of 4.
    const qreal head = std::max<qreal>(4.0, width * 4.0);
    const QLineF unit = line.unitVector();
    const QPointF direction = unit.p2() - unit.p1();
    const QPointF normal(-direction.y(), direction.x());
    // The shaft ends where the head begins; run on to `to`, its round cap would blunt the tip.
    const QPointF base = to - direction * head;
    painter.save();
    painter.setPen(pen(color, width));
    painter.drawLine(from, base);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(QPolygonF{to, base + normal * head * 0.45, base - normal * head * 0.45});
    painter.restore();
}

void doubleArrow(QPainter& painter, QPointF from, QPointF to, const QColor& color, qreal width)
{
    // Each half carries a whole head, so at width 1.2, with heads 4.8 long, the points must be at
    // least 9.6 apart or the heads overlap.
    const QPointF middle = (from + to) / 2;
    arrow(painter, middle, from, color, width);
    arrow(painter, middle, to, color, width);
}

void label(QPainter& painter, QPointF centre, const QString& text, qreal size, const QColor& color, bool bold,
           Qt::AlignmentFlag alignment)
{
    painter.save();
    QFont font(QStringLiteral("Liberation Sans"));
    // Fonts take whole pixel sizes; draw large and scale down so small design
    // sizes keep their proportions.
    constexpr qreal factor = 8.0;
    // Size 1.3 becomes 10 pixels here and 1.25 units once scaled down, where a direct font size
    // would round to 1. The lower bound keeps the pixel size positive, as Qt requires.
    font.setPixelSize(std::max(1, qRound(size * factor)));
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(color);
    // Moving before scaling keeps `centre` in the caller's units; what follows is measured in
    // eighths of them.
    painter.translate(centre);
    painter.scale(1.0 / factor, 1.0 / factor);
    const QFontMetricsF metrics(font);
    const QRectF bounds = metrics.boundingRect(text);
    const qreal left = alignment == Qt::AlignLeft ? 0 : -bounds.width() / 2;
    // The y given to drawText is the baseline. With ascent 70 and descent 20 it lies 25 below the
    // point, so the font's full height runs from 45 above to 45 below. It does not depend on the
    // letters used, so labels at one height share a baseline.
    painter.drawText(QPointF(left, metrics.ascent() / 2 - metrics.descent() / 2), text);
    painter.restore();
}

void soundWaves(QPainter& painter, QPointF source, qreal firstRadius, qreal spacing, int count, qreal direction,
                qreal span, const QColor& color)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        const qreal radius = firstRadius + spacing * i;
        QColor faded = color;
        // Arcs fade as they spread: three of them get opacities 1, 0.82 and 0.63. This replaces
        // any transparency `color` had.
        faded.setAlphaF(1.0 - 0.55 * i / std::max(1, count));
        painter.setPen(pen(faded, 1.6));
        const QRectF circle(source.x() - radius, source.y() - radius, 2 * radius, 2 * radius);
        // Qt counts arcs in sixteenths of a degree, counterclockwise from three o'clock. Direction
        // 0 with span 70 starts at -560 and runs 1120, half to each side of the direction.
        painter.drawArc(circle, qRound((direction - span / 2) * 16), qRound(span * 16));
    }
    painter.restore();
}

void soundArriving(QPainter& painter, QPointF target, qreal from, qreal nearest, qreal spacing, const QColor& color)
{
    constexpr int count = 3;
    constexpr qreal innermost = 18;
    // The source is set back so that the outermost arc stops `nearest` short of the target. With
    // nearest 10 and spacing 5 it lies 38 away, and the radii 18, 23 and 28 leave gaps of 20, 15
    // and 10.
    const qreal distance = nearest + spacing * (count - 1) + innermost;
    const qreal angle = qDegreesToRadians(from);
    // The sine is negated because y grows downwards while Qt's arc angles turn counterclockwise.
    const QPointF source = target + QPointF(std::cos(angle), -std::sin(angle)) * distance;
    soundWaves(painter, source, innermost, spacing, count, from + 180, 60, color);
}

void towardsViewer(QPainter& painter, QPointF centre, qreal radius, const QColor& color, qreal width)
{
    painter.save();
    painter.setPen(pen(color, width));
    // The white fill hides whatever was drawn beneath, so the dot stands out on any background.
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(centre, radius * 0.32, radius * 0.32);
    painter.restore();
}

void sine(QPainter& painter, const QRectF& box, qreal cycles, const QColor& color, qreal width)
{
    QPainterPath path;
    // The steps are shared by all cycles: 4 cycles get 30 straight pieces each, and many more
    // would begin to look angular.
    constexpr int steps = 120;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        // Subtracting makes the curve rise first from the middle of the left edge; its peaks touch
        // the top and bottom of the box.
        const QPointF point(box.left() + t * box.width(),
                            box.center().y() - std::sin(t * cycles * 2 * M_PI) * box.height() / 2);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen(color, width));
    painter.drawPath(path);
    painter.restore();
}

void diaphragm(QPainter& painter, qreal x, qreal top, qreal bottom, const QColor& color, qreal bulge, qreal width)
{
    painter.save();
    QPainterPath path;
    path.moveTo(x, top);
    // `bulge` moves the control point, and the curve passes only halfway to it: 6 puts the middle
    // 3 to the right of x. A negative value bows it to the left.
    path.quadTo(x + bulge, (top + bottom) / 2, x, bottom);
    painter.setPen(pen(color, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

void winding(QPainter& painter, const QRectF& box, int turns, bool vertical)
{
    painter.save();
    // The turns fill the box without gaps, so 8 turns in a width of 40 are 5 wide each.
    const qreal pitch = (vertical ? box.height() : box.width()) / turns;
    for (int i = 0; i < turns; ++i) {
        const QRectF turn = vertical ? QRectF(box.left(), box.top() + i * pitch, box.width(), pitch)
                                     : QRectF(box.left() + i * pitch, box.top(), pitch, box.height());
        painter.setPen(pen(copper.darker(150), 0.6));
        // The shade runs along the row of turns in both layouts, across each wire, so every turn
        // looks round by itself.
        painter.setBrush(shaded(turn, copper, !vertical));
        painter.drawRoundedRect(turn, pitch * 0.45, pitch * 0.45);
    }
    painter.restore();
}

namespace {

// The smallest letter, in pixels of cap height, that a pupil still reads on screen.
constexpr qreal legibleLetterPixels = 8;

// The poles' letters, one size for both: as large as the halves make
// natural, but never smaller than can be read. A half too small to hold a
// readable letter is left to its colour, which tells the pole just as well.
void poleLetters(QPainter& painter, const QRectF& northHalf, const QRectF& southHalf, qreal size)
{
    // The root of the determinant is the number of device pixels per unit, and a rotation does not
    // change it. A transform flattened to nothing gives 0, which would be divided by below.
    const qreal scale = std::sqrt(std::abs(painter.combinedTransform().determinant()));
    if (scale <= 0)
        return;
    // Measured large, so the proportions hold at any design size.
    constexpr qreal measured = 100;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(int(measured));
    font.setBold(true);
    const QFontMetricsF metrics(font);
    // If capitals are 70 high at size 100 and a unit is half a pixel, the floor is 8 * 100 / (70 *
    // 0.5), about 23 units, whatever smaller size was asked for.
    size = std::max(size, legibleLetterPixels * measured / (metrics.capHeight() * scale));
    const qreal ratio = size / measured;
    // At least a pixel and a half of colour all round the letter.
    const qreal margin = 1.5 / scale;
    const std::pair<QRectF, QString> poles[] = {{northHalf, QStringLiteral("N")}, {southHalf, QStringLiteral("S")}};
    for (const auto& [half, letter] : poles) {
        const QRectF glyph = metrics.tightBoundingRect(letter);
        // Both halves are checked before either letter is drawn, so a magnet carries both letters
        // or none.
        if (glyph.width() * ratio > half.width() - 2 * margin || glyph.height() * ratio > half.height() - 2 * margin)
            return;
    }
    for (const auto& [half, letter] : poles)
        label(painter, half.center(), letter, size, Qt::white, true);
}

} // namespace

void barMagnet(QPainter& painter, const QRectF& box, bool vertical, bool northFirst)
{
    painter.save();
    const QRectF first = vertical ? QRectF(box.left(), box.top(), box.width(), box.height() / 2)
                                  : QRectF(box.left(), box.top(), box.width() / 2, box.height());
    const QRectF second = vertical ? first.translated(0, box.height() / 2) : first.translated(box.width() / 2, 0);
    painter.setPen(pen(ink, 1.0));
    const QRectF& northHalf = northFirst ? first : second;
    const QRectF& southHalf = northFirst ? second : first;
    // `vertical` is passed as the gradient's direction, so the shade runs across the magnet and
    // both poles look like one bar.
    painter.setBrush(shaded(northHalf, north, vertical));
    painter.drawRect(northHalf);
    painter.setBrush(shaded(southHalf, south, vertical));
    painter.drawRect(southHalf);
    // An upright magnet 20 by 60 has halves of 20 by 30 and asks for letters of size 9;
    // poleLetters may raise that or leave them out.
    poleLetters(painter, northHalf, southHalf, std::min(first.width(), first.height()) * 0.45);
    painter.restore();
}

void potMagnet(QPainter& painter, const PotSection& section)
{
    painter.save();
    const QRectF& pot = section.pot;
    painter.setPen(pen(ink, section.line));
    // One brush made for the whole pot serves all three pieces, so their shading runs on from top
    // to bottom as on a single body.
    painter.setBrush(shaded(pot, darkSteel, false));
    painter.drawRect(QRectF(pot.right() - section.back, pot.top(), section.back, pot.height()));
    // The rims stop at the back plate, which already takes the full height.
    painter.drawRect(QRectF(pot.left(), pot.top(), pot.width() - section.back, section.rim));
    painter.drawRect(QRectF(pot.left(), pot.bottom() - section.rim, pot.width() - section.back, section.rim));
    // The magnet lies with its north half to the left, towards the pot's open side. The pole is
    // painted after it and covers it where the two meet.
    barMagnet(painter, section.magnet, false);
    painter.setPen(pen(ink, section.line));
    painter.setBrush(shaded(section.pole, steel, false));
    painter.drawRect(section.pole);
    painter.restore();
}

void uMagnet(QPainter& painter, const QRectF& box, qreal thickness, qreal labelX)
{
    painter.save();
    const qreal middle = box.center().y();
    const QRectF northArm(box.left(), box.top(), box.width(), thickness);
    const QRectF southArm(box.left(), box.bottom() - thickness, box.width(), thickness);
    // The two back pieces overlap the arms at the corners and are painted after them, so the
    // corners take the back's shading.
    const QRectF northBack(box.right() - thickness, box.top(), thickness, middle - box.top());
    const QRectF southBack(box.right() - thickness, middle, thickness, box.bottom() - middle);
    painter.setPen(Qt::NoPen);
    const struct { QRectF part; QColor colour; bool acrossArm; } pieces[] = {
        {northArm, north, false}, {southArm, south, false}, {northBack, north, true}, {southBack, south, true}};
    for (const auto& piece : pieces) {
        painter.setBrush(shaded(piece.part, piece.colour, piece.acrossArm));
        painter.drawRect(piece.part);
    }
    QPainterPath outline;
    // With the winding rule the overlapping corners count as filled, and simplifying merges the
    // four parts into one outline without inner edges. The border between the poles is therefore
    // drawn separately.
    outline.setFillRule(Qt::WindingFill);
    for (const QRectF& part : {northArm, southArm, northBack, southBack})
        outline.addRect(part);
    painter.setPen(pen(ink, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline.simplified());
    painter.drawLine(QPointF(box.right() - thickness, middle), QPointF(box.right(), middle));
    // The letters stand on the arms at labelX, within as much of the arm as
    // lies evenly on both sides of it.
    const qreal reach = std::min(labelX - box.left(), box.right() - thickness - labelX);
    const auto around = [&](const QRectF& arm) { return QRectF(labelX - reach, arm.top(), 2 * reach, arm.height()); };
    poleLetters(painter, around(northArm), around(southArm), 7);
    painter.restore();
}

void body(QPainter& painter, const QRectF& rect, qreal radius, const QColor& base)
{
    painter.save();
    painter.setPen(pen(base.darker(170), 1.2));
    painter.setBrush(shaded(rect, base));
    painter.drawRoundedRect(rect, radius, radius);
    painter.restore();
}

void grille(QPainter& painter, const QRectF& ellipse, qreal pitch)
{
    painter.save();
    QPainterPath clip;
    clip.addEllipse(ellipse);
    // Intersecting keeps a clip the caller has set; the ellipse cuts the holes at its rim.
    painter.setClipPath(clip, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x33, 0x38, 0x40, 150));
    // `pitch` must be above zero, or these loops would not end. Holes of radius 0.28 pitch leave
    // 0.44 pitch of metal between neighbours.
    for (qreal y = ellipse.top() + pitch / 2; y < ellipse.bottom(); y += pitch)
        for (qreal x = ellipse.left() + pitch / 2; x < ellipse.right(); x += pitch)
            painter.drawEllipse(QPointF(x, y), pitch * 0.28, pitch * 0.28);
    painter.restore();
}

void wire(QPainter& painter, const QPolygonF& path, qreal width)
{
    painter.save();
    painter.setPen(pen(ink, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // An empty path has no first or last point to put a dot on.
    if (!path.isEmpty()) {
        painter.drawEllipse(path.first(), width * 1.3, width * 1.3);
        painter.drawEllipse(path.last(), width * 1.3, width * 1.3);
    }
    painter.restore();
}

void screenPicture(QPainter& painter, const QRectF& area)
{
    painter.save();
    // Unlike the grille's clip, this one replaces the caller's until the state is restored.
    painter.setClipRect(area);
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(0x5b, 0x9b, 0xd8));
    sky.setColorAt(0.6, QColor(0xbf, 0xe0, 0xf2));
    painter.fillRect(area, sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xe3, 0x8a));
    // Both radii come from the height, so the sun stays round on wide and narrow screens alike.
    painter.drawEllipse(QPointF(area.left() + area.width() * 0.75, area.top() + area.height() * 0.3), area.height() * 0.1,
                  area.height() * 0.1);
    QPainterPath hills;
    hills.moveTo(area.bottomLeft());
    hills.lineTo(area.left(), area.top() + area.height() * 0.7);
    // A curve reaches only halfway to its control point, so this hill, which starts and ends at
    // 0.7 of the height, peaks near 0.575, not at 0.45.
    hills.quadTo(area.left() + area.width() * 0.3, area.top() + area.height() * 0.45,
                 area.left() + area.width() * 0.6, area.top() + area.height() * 0.7);
    hills.quadTo(area.left() + area.width() * 0.8, area.top() + area.height() * 0.6, area.right(),
                 area.top() + area.height() * 0.68);
    hills.lineTo(area.bottomRight());
    painter.setBrush(QColor(0x4f, 0x9a, 0x52));
    painter.drawPath(hills);
    // Painted last so that the faint slanted band, 45 percent wide at the top and 20 at the
    // bottom, lies over the whole landscape like a reflection on glass.
    painter.setBrush(QColor(255, 255, 255, 40));
    painter.drawPolygon(QPolygonF{area.topLeft(), area.topLeft() + QPointF(area.width() * 0.45, 0),
                            area.topLeft() + QPointF(area.width() * 0.2, area.height()), area.bottomLeft()});
    painter.restore();
}

} // namespace veloran::art::kit
