#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

#include "app/element.h"

namespace veloran {

class Page;

// What the program needs of the windowing system. The page stack is the
// program's own model; the platform only makes the windows follow it. The Qt
// implementation lives in shell/; tests use a fake that records the calls.
class Platform {
public:
    virtual ~Platform() = default;

    virtual QSize primaryScreenSize() const = 0;
    virtual QSize desktopSize() const = 0;

    // Window state of a page, after the model changed.
    virtual void showWindow(Page& page) = 0;    // place, show and raise on top
    virtual void hideWindow(Page& page) = 0;
    virtual void raiseWindow(Page& page) = 0;   // to the top of the window stack, activated
    virtual void setWindowEnabled(Page& page, bool enabled) = 0;
    virtual void releaseMouseCapture() = 0;
    // The shown pages, their order or their disabled state changed: windows
    // may have come or gone under a pointer that has not moved.
    virtual void stackChanged() = 0;

    // A scroll-bar arrow or track held down scrolls again and again: a
    // one-shot timer, after which the mouse input's repeatHeldScroll() runs.
    virtual void startScrollRepeat(int milliseconds) = 0;
    virtual void stopScrollRepeat() = 0;

    // The pointer: where it is in a shown page's window (nothing when it is
    // elsewhere), and the shape that window gives it.
    virtual std::optional<QPoint> pointerIn(const Page& page) const = 0;
    virtual void setPointerShape(Page& page, Cursor cursor) = 0;

    // Handles events one at a time until `done` says so (a nested loop for
    // modal dialogs).
    virtual void runEventsUntil(const std::function<bool()>& done) = 0;
    // Ends every event loop once the current handler and the waiting events are done.
    virtual void requestQuit() = 0;

    // The error box: error icon, one OK button, the title as caption. Blocks.
    virtual void showError(const QString& title, const QString& text) = 0;
};

} // namespace veloran
