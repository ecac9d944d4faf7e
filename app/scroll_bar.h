#pragma once

#include <QPoint>
#include <QRect>

namespace veloran {

class ScrollBox;

// The flat vertical scroll bar along the right edge of a scroll box: arrow
// buttons scroll 8 pixels, a press on the track scrolls a viewport height, the
// thumb drags the content with it. The wheel does nothing.
struct ScrollBarGeometry {
    QRect bar, upArrow, downArrow, track, thumb;
};

enum class ScrollBarPart { None, UpArrow, DownArrow, TrackAbove, TrackBelow, Thumb };

ScrollBarGeometry scrollBarGeometry(const ScrollBox& box);
ScrollBarPart scrollBarPartAt(const ScrollBox& box, QPoint pagePoint);

// A press on a part of the bar; returns true when it was on the bar.
bool pressScrollBar(ScrollBox& box, QPoint pagePoint);

// Dragging the thumb: start at a press on the thumb, follow the pointer.
class ThumbDrag {
public:
    void start(const ScrollBox& box, QPoint pagePoint);
    void move(ScrollBox& box, QPoint pagePoint) const;

private:
    int grabY_ = 0;
    int startScroll_ = 0;
};

} // namespace veloran
