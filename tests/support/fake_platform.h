#pragma once

#include <QStringList>

#include <QRect>

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>

#include "app/page.h"
#include "app/platform.h"

namespace veloran::testing {

// A platform without windows: it records what the program asked of it, and
// its event loop runs scripted user steps until the loop's condition holds.
class FakePlatform : public Platform {
public:
    QSize primaryScreenSize() const override { return screen; }
    QSize desktopSize() const override { return desktop; }
    void showWindow(Page&) override { ++windowOps; }
    void hideWindow(Page&) override { ++windowOps; }
    void raiseWindow(Page& page) override { raised.push_back(&page); }
    void setWindowEnabled(Page&, bool) override {}
    void releaseMouseCapture() override
    {
        ++captureReleases;
        if (onReleaseCapture)
            onReleaseCapture();
    }
    void startScrollRepeat(int milliseconds) override { scrollRepeat = milliseconds; }
    void stopScrollRepeat() override { scrollRepeat.reset(); }
    void stackChanged() override
    {
        if (onStackChanged)
            onStackChanged();
    }

    // The pointer rests at `pointer` on the desktop; a page's window covers
    // its client area at its position.
    std::optional<QPoint> pointerIn(const Page& page) const override
    {
        if (!pointer || !page.shown || !QRect(page.position, page.clientSize()).contains(*pointer))
            return std::nullopt;
        return *pointer - page.position;
    }
    void setPointerShape(Page& page, Cursor cursor) override { pointerShapes[&page] = cursor; }
    void requestQuit() override { ++quitRequests; }
    void showError(const QString& title, const QString& text) override
    {
        errorTitles << title;
        errors << text;
    }

    void runEventsUntil(const std::function<bool()>& done) override
    {
        while (!done()) {
            if (script.empty())
                throw std::logic_error("event loop waits for a user step that the test did not script");
            auto step = std::move(script.front());
            script.pop_front();
            step();
        }
    }

    QSize screen{1280, 1024};
    QSize desktop{2560, 1024};
    std::deque<std::function<void()>> script;
    QStringList errors;
    QStringList errorTitles;
    std::vector<Page*> raised;
    std::optional<QPoint> pointer;
    std::map<const Page*, Cursor> pointerShapes;  // what each window last set
    std::optional<int> scrollRepeat;               // the scroll-repeat timer, while it runs
    std::function<void()> onReleaseCapture;
    std::function<void()> onStackChanged;
    int windowOps = 0;
    int captureReleases = 0;
    int quitRequests = 0;
};

} // namespace veloran::testing
