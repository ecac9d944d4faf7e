/*
 * Derives the bar's rectangles from the box's size and scroll position on every call, so hit
 * tests, presses and drags agree on one geometry. The only state kept here is where a drag began:
 * start() has to come before move(), which maps pointer travel back to a scroll position.
 */
#include "app/scroll_bar.h"

#include <algorithm>

#include "app/element.h"

namespace veloran {

ScrollBarGeometry scrollBarGeometry(const ScrollBox& box)
{
    const int w = ScrollBox::barWidth;
    // QRect::right() is x + width - 1, hence the + 1; bottom() below works the same way.
    const QRect bar(box.box.right() - w + 1, box.box.y(), w, box.box.height());
    ScrollBarGeometry g;
    g.bar = bar;
    g.upArrow = QRect(bar.x(), bar.y(), w, w);
    g.downArrow = QRect(bar.x(), bar.bottom() - w + 1, w, w);
    g.track = QRect(bar.x(), bar.y() + w, w, std::max(0, bar.height() - 2 * w));
    const int content = box.box.height() + box.maxScroll();
    // A 160-pixel track in a 200-pixel box with maxScroll 200 gives an 80-pixel thumb and 80
    // pixels of travel; scrollY 50 then puts the thumb 20 pixels down.
    const int thumbLength = std::max(8, g.track.height() * box.box.height() / std::max(1, content));
    const int travel = std::max(0, g.track.height() - thumbLength);
    const int offset = box.maxScroll() > 0 ? travel * box.scrollY() / box.maxScroll() : 0;
    g.thumb = QRect(bar.x(), g.track.y() + offset, w, std::min(thumbLength, g.track.height()));
    return g;
}

ScrollBarPart scrollBarPartAt(const ScrollBox& box, QPoint p)
{
    const ScrollBarGeometry g = scrollBarGeometry(box);
    if (!g.bar.contains(p))
        return ScrollBarPart::None;
    if (g.upArrow.contains(p))
        return ScrollBarPart::UpArrow;
    if (g.downArrow.contains(p))
        return ScrollBarPart::DownArrow;
    if (g.thumb.contains(p))
        return ScrollBarPart::Thumb;
    return p.y() < g.thumb.y() ? ScrollBarPart::TrackAbove : ScrollBarPart::TrackBelow;
}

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
    // A thumb that fills the track cannot move, and the division below needs a travel above zero.
    if (travel <= 0)
        return;
    // Measured from the press, so rounding does not add up: 10 pixels at travel 80 and maxScroll
    // 200 scroll by 25.
    box.scrollTo(startScroll_ + (p.y() - grabY_) * box.maxScroll() / travel);
}

} // namespace veloran
