// The yardstick for showing a page: a bare Qt program with a 640 x 480 main
// window shows a frameless 1024 x 768 window transient for it, hides it and
// shows it again, the way the program shows a content page it has shown
// before, with a plain fill for a paint. Prints the time from the "click" to
// the window's pixels handed to the window system: the median and the 95th
// percentile of SHOWS showings (default 200).
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

class Window : public QWidget {
public:
    Window(QSize size, Qt::WindowType type) : QWidget(nullptr, type | Qt::FramelessWindowHint)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setFixedSize(size);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0xF5, 0xF4, 0xED)); }
};

// Notes when the watched window's expose has been handled: its paint and the
// flush of its buffer happen there.
class ExposeWatch : public QObject {
public:
    QWindow* target = nullptr;
    QElapsedTimer* clock = nullptr;
    double handedOverAtMs = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (handling_ || watched != target || event->type() != QEvent::Expose || !target->isExposed())
            return false;
        handling_ = true;
        watched->event(event);
        handling_ = false;
        handedOverAtMs = clock->nsecsElapsed() / 1e6;
        return true;
    }

private:
    bool handling_ = false;
};

void runUntil(const std::function<bool()>& done)
{
    QEventLoop loop;
    while (!done())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

void wait(int milliseconds)
{
    bool over = false;
    QTimer::singleShot(milliseconds, [&] { over = true; });
    runUntil([&] { return over; });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const int shows = std::getenv("SHOWS") ? std::atoi(std::getenv("SHOWS")) : 200;
    Window main(QSize(640, 480), Qt::Window);
    main.move(320, 272);
    main.show();
    Window page(QSize(1024, 768), Qt::Dialog);
    page.winId();
    page.windowHandle()->setTransientParent(main.windowHandle());
    page.move(128, 128);
    wait(500);

    QElapsedTimer clock;
    ExposeWatch watch;
    watch.clock = &clock;
    watch.target = page.windowHandle();
    application.installEventFilter(&watch);
    std::vector<double> times;
    for (int i = 0; i <= shows; ++i) {
        watch.handedOverAtMs = -1;
        QTimer::singleShot(0, [&] {
            clock.start();
            page.show();
            page.raise();
            page.activateWindow();
        });
        runUntil([&] { return watch.handedOverAtMs >= 0; });
        if (i > 0)  // the first showing makes the buffer
            times.push_back(watch.handedOverAtMs);
        page.hide();
        wait(40);
    }
    std::sort(times.begin(), times.end());
    std::printf("bare-qt show over %zu showings: median %.2f ms, 95th percentile %.2f ms\n", times.size(),
                times[times.size() / 2], times[std::min(times.size() - 1, std::size_t(times.size() * 0.95))]);
    return 0;
}
