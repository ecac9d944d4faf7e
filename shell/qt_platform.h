#pragma once

#include <QTimer>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/mouse_input.h"
#include "app/platform.h"
#include "app/tooltip.h"

namespace veloran {

class PageWindow;
class TooltipPopup;
class PagePreparation;
class Program;

// The platform over Qt Widgets: one frameless top-level window per shown
// page, created when the page is first shown or taken over from a hidden
// page of the same size, each titled with the program title;
// all but the main window are transient for it and stay out of the task bar.
class QtPlatform : public Platform, private TooltipOutput {
public:
    QtPlatform();
    ~QtPlatform() override;

    void attach(Program& program);
    MouseInput& mouse() { return *mouse_; }
    TooltipMachine& tooltip() { return tooltip_; }
    Program& program() { return *program_; }
    PageWindow* window(const Page& page) const;

    QSize primaryScreenSize() const override;
    QSize desktopSize() const override;
    void showWindow(Page& page) override;
    void hideWindow(Page& page) override;
    void raiseWindow(Page& page) override;
    void setWindowEnabled(Page& page, bool enabled) override;
    void releaseMouseCapture() override;
    void stackChanged() override;
    void startScrollRepeat(int milliseconds) override;
    void stopScrollRepeat() override;
    std::optional<QPoint> pointerIn(const Page& page) const override;
    void setPointerShape(Page& page, Cursor cursor) override;
    void runEventsUntil(const std::function<bool()>& done) override;
    void requestQuit() override;
    void showError(const QString& title, const QString& text) override;

    // The pointer may have left every window of the program.
    void checkPointerLeft();
    // Sets the pointer's shape anew over every shown page.
    void refreshPointer();
    // A page window painted. After the first, while the program waits for
    // the user, one short piece at a time: the picture files still held open
    // are read, windows for the first pages to come get their buffers, and
    // the pages are readied for their first showing (see PagePreparation).
    void windowPainted();
    // Does the next piece of that work; false once all is done.
    bool idleStep();
    // How many hidden windows wait that were made for pages of this size.
    int sparesHolding(QSize size) const;

private:
    void showTip(const QString& text, QPoint pointer) override;
    void hideTip() override;
    void startTimer(int milliseconds) override;
    void stopTimer() override;

    PageWindow& ensureWindow(Page& page);
    std::unique_ptr<PageWindow> createWindow(Page& page, Qt::WindowType type, PageWindow* owner);
    void planSpareWindows();
    void makeSpareWindow(QSize size, PageWindow& owner);
    void touchBuffer(PageWindow& window, int top, int rows);
    void followStackOrder();

    // While a change looks at the pointer over several pages, X is asked
    // where it is once.
    class PointerAskedOnce {
    public:
        explicit PointerAskedOnce(QtPlatform& platform);
        ~PointerAskedOnce();

    private:
        QtPlatform& platform_;
    };
    QPoint pointerPosition() const;

    Program* program_ = nullptr;
    int pointerLooks_ = 0;                         // changes looking at the pointer now
    mutable std::optional<QPoint> pointerAnswer_;  // X's answer, while they look
    std::unique_ptr<MouseInput> mouse_;
    TooltipMachine tooltip_{*this};
    QTimer tooltipTimer_;
    QTimer idleTimer_;
    QTimer scrollRepeatTimer_;
    bool idleStarted_ = false;
    bool readAheadDone_ = false;
    std::deque<std::function<void()>> idleWork_;
    std::unique_ptr<PagePreparation> preparation_;
    std::unique_ptr<TooltipPopup> popup_;
    std::map<const Page*, std::unique_ptr<PageWindow>> windows_;  // of the shown pages, and the main window
    std::vector<std::unique_ptr<PageWindow>> spares_;              // hidden, waiting for a page of their size
    std::vector<QSize> sparesWanted_;                               // sizes whose spare is still to be made
    bool pageShown_ = false;                                        // a page beside the main window has been up
    static constexpr int sparesPerBuffer = 2;                       // hidden windows kept per buffer size
    static constexpr int idleWaitAfterShow = 16;                    // ms, a frame
};

} // namespace veloran
