#pragma once

#include <QPoint>

#include "ui/element.h"
#include "ui/scroll_bar.h"

namespace veloran {

class Page;
class Program;

// Turns presses and releases on page windows into element events: the target
// element, the left-button capture, OnMouseDown on every press, OnClick on a
// release over the element that took the left press, and the double-click rule.
class MouseInput {
public:
    explicit MouseInput(Program& program) : program_(program) {}

    // `doubleClick`: the platform saw the second press of a double click.
    void press(Page& page, QPoint point, MouseButton button, bool doubleClick = false);
    void release(Page& page, QPoint point, MouseButton button);
    void move(Page& page, QPoint point);

    void releaseCapture();

private:
    Program& program_;
    Page* capturePage_ = nullptr;
    Element* captured_ = nullptr;
    QPoint captureOrigin_;     // where the captured element's box sits in page coordinates
    bool clickArmed_ = false;
    Page* lastPressPage_ = nullptr;
    ScrollBox* dragBox_ = nullptr;
    ThumbDrag drag_;
};

} // namespace veloran
