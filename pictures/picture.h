#pragma once

#include <QPoint>
#include <QSize>

class QPainter;

namespace veloran {

// Anything an image element can hold: a loaded photo, a bitmap, or one of the
// program's own vector pictures. A picture paints itself with its top-left
// corner at a point, at its natural size, and paints nothing outside its
// strokes, fills and pixels.
class Picture {
public:
    virtual ~Picture() = default;

    // The natural size; an empty picture (from an empty file) has size 0 x 0.
    virtual QSize size() const = 0;

    // May do expensive work the first time (decoding), so it is not noexcept;
    // implementations keep what they decode.
    virtual void draw(QPainter& painter, QPoint topLeft) const = 0;

    // Does now the expensive work the first draw would do, so that the draw
    // is quick; for the program's idle time. Never throws.
    virtual void prepare() const {}

    // Lets go of what prepare() or a draw made, where that is quickly made
    // again; the next draw makes it again, the same. Never throws.
    virtual void release() const {}

    bool isEmpty() const { return size().isEmpty(); }
};

} // namespace veloran
