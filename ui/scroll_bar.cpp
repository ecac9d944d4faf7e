/*
 * Computes, hit-tests, operates and paints the vertical scroll bar at the right edge of a scroll
 * box. The bar's layout is not stored: each operation derives it afresh from the box's size and
 * scroll position, so what is drawn and what responds to a press agree. A press on an arrow or the
 * track scrolls at once, while one on the thumb scrolls nothing; dragging needs ThumbDrag::start
 * before its moves.
 */
#include "ui/scroll_bar.h"

#include <QPainter>

#include <algorithm>

#include "ui/colors.h"
#include "ui/element.h"

namespace veloran {

ScrollBarGeometry scrollBarGeometry(const ScrollBox& box)
{
    const int w = ScrollBox::barWidth;
    const QRect bar(box.box.right() - w + 1, box.box.y(), w, box.box.height());
    ScrollBarGeometry g;
    g.bar = bar;
    g.upArrow = QRect(bar.x(), bar.y(), w, w);
    g.downArrow = QRect(bar.x(), bar.bottom() - w + 1, w, w);
    g.track = QRect(bar.x(), bar.y() + w, w, std::max(0, bar.height() - 2 * w));
    const int content = box.box.height() + box.maxScroll();
    // The thumb takes the visible share of the track, but at least 8 pixels. In a box 140 high
    // with a 100 pixel track and maxScroll 140, it is 100 * 140 / 280 = 50 long; at scroll 70 its
    // offset is 50 * 70 / 140 = 25.
    const int thumbLength = std::max(8, g.track.height() * box.box.height() / std::max(1, content));
    const int travel = std::max(0, g.track.height() - thumbLength);
    const int offset = box.maxScroll() > 0 ? travel * box.scrollY() / box.maxScroll() : 0;
    // Where the track is shorter than the minimum length, the thumb is cut to the track.
    g.thumb = QRect(bar.x(), g.track.y() + offset, w, std::min(thumbLength, g.track.height()));
    return g;
}

ScrollBarPart scrollBarPartAt(const ScrollBox& box, QPoint p)
{
    const ScrollBarGeometry g = scrollBarGeometry(box);
    if (!g.bar.contains(p))
        return ScrollBarPart::None;
    // In a box too short for two full arrows they overlap, and the upper one wins.
    if (g.upArrow.contains(p))
        return ScrollBarPart::UpArrow;
    if (g.downArrow.contains(p))
        return ScrollBarPart::DownArrow;
    if (g.thumb.contains(p))
        return ScrollBarPart::Thumb;
    return p.y() < g.thumb.y() ? ScrollBarPart::TrackAbove : ScrollBarPart::TrackBelow;
}

// Returns true for a hit on any part, the thumb included, so the caller can tell that the press
// belonged to the bar. Targets go to scrollTo without being limited here.
bool pressScrollBar(ScrollBox& box, QPoint p)
{
    switch (scrollBarPartAt(box, p)) {
    case ScrollBarPart::None: return false;
    case ScrollBarPart::UpArrow: box.scrollTo(box.scrollY() - ScrollBox::arrowStep); break;
    case ScrollBarPart::DownArrow: box.scrollTo(box.scrollY() + ScrollBox::arrowStep); break;
    case ScrollBarPart::TrackAbove: box.scrollTo(box.scrollY() - box.box.height()); break;
    case ScrollBarPart::TrackBelow: box.scrollTo(box.scrollY() + box.box.height()); break;
    case ScrollBarPart::Thumb: break;
    }
    return true;
}

void ThumbDrag::start(const ScrollBox& box, QPoint p)
{
    grabY_ = p.y();
    startScroll_ = box.scrollY();
}

void ThumbDrag::move(ScrollBox& box, QPoint p) const
{
    const ScrollBarGeometry g = scrollBarGeometry(box);
    const int travel = g.track.height() - g.thumb.height();
    // A thumb that fills the track has no room to move, and the division below would be by zero.
    if (travel <= 0)
        return;
    // Measured from the start of the drag, so rounding does not add up over moves. With travel 50
    // and maxScroll 140, 10 pixels scroll by 28.
    box.scrollTo(startScroll_ + (p.y() - grabY_) * box.maxScroll() / travel);
}

namespace {

void paintArrow(QPainter& painter, const QRect& r, bool up)
{
    painter.fillRect(r, colors::band);
    painter.setPen(colors::border);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    const QPoint c = r.center();
    // The sign flips the triangle: for up, the base lies 2 pixels below the centre and the tip 2
    // above.
    const int s = up ? -1 : 1;
    const QPoint tri[3] = {QPoint(c.x() - 4, c.y() - 2 * s), QPoint(c.x() + 4, c.y() - 2 * s), QPoint(c.x(), c.y() + 2 * s)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors::black);
    painter.drawPolygon(tri, 3);
}

} // namespace

void paintScrollBar(QPainter& painter, const ScrollBox& box)
{
    const ScrollBarGeometry g = scrollBarGeometry(box);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(g.bar, QColor(0xF4, 0xF3, 0xEE));
    paintArrow(painter, g.upArrow, true);
    paintArrow(painter, g.downArrow, false);
    painter.fillRect(g.thumb, colors::boxFill);
    painter.setPen(colors::border);
    painter.setBrush(Qt::NoBrush);
    // drawRect with a one pixel pen reaches one pixel further right and down, hence the reduced
    // size.
    painter.drawRect(g.thumb.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace veloran
