#pragma once

#include <QPoint>

#include <optional>

#include "app/element.h"
#include "app/scroll_bar.h"

namespace veloran {

class Page;
class Program;

// Turns presses, releases and pointer movements on page windows into element
// events: the target element, the left-button capture, OnMouseDown on every
// press, OnClick on a release over the element that took the left press, the
// double-click rule, and the pointer shape.
class MouseInput {
public:
    explicit MouseInput(Program& program) : program_(program) {}

    // `doubleClick`: the platform saw the second press of a double click.
    void press(Page& page, QPoint point, MouseButton button, bool doubleClick = false);
    void release(Page& page, QPoint point, MouseButton button);
    // The pointer moved to `point` of `page`: gives the window its pointer
    // shape and returns the element whose tooltip rules there (nullptr: none).
    const Element* move(Page& page, QPoint point);

    // Pages came, went or changed their state: a capture held on a page
    // that is hidden now ends, as the window system ends it, and the pointer
    // is refreshed.
    void stackChanged();
    // Each shown page under the pointer, which may not have moved, takes the
    // shape of its element there.
    void refreshPointer();

    // The pointer shape over a point of a page, and the element whose
    // tooltip rules there. A page disabled under a modal dialog ignores the
    // mouse: it shows the arrow and no tooltip.
    static Cursor pointerShape(const Page& page, QPoint point);
    static const Element* tooltipAt(const Page& page, QPoint point);

    void releaseCapture();

    // The scroll-repeat timer fired: a held arrow or track scrolls once more,
    // while the pointer stays on it.
    void repeatHeldScroll();
    static constexpr int firstRepeatDelay = 400;
    static constexpr int repeatInterval = 50;

private:
    void stopHeldScroll();

    struct HeldScroll {
        Page* page;
        ScrollBox* box;
        ScrollBarPart part;
        QPoint point;  // where the pointer is now, in page coordinates
    };

    Program& program_;
    Page* capturePage_ = nullptr;
    Element* captured_ = nullptr;
    QPoint captureOrigin_;     // where the captured element's box sits in page coordinates
    bool clickArmed_ = false;
    Page* lastPressPage_ = nullptr;
    ScrollBox* dragBox_ = nullptr;
    ThumbDrag drag_;
    std::optional<HeldScroll> held_;
};

} // namespace veloran
