// Runs the program as main() does, on a real (virtual) X display, and shows
// every page one after another over the intro page, each closed before the
// next, the way a click would: the time from the click's handler to the
// page's pixels handed to the window system, the first time and again later,
// and the memory the process holds meanwhile.
//
// Output, one line each:
//   memory <when> peak-kb N rss-kb N
//   show formNNN first-ms X warm-ms Y     (warm: the median of the later shows)
//
// SETTLE_MS and GAP_MS set the waits before the first click and between
// shows; WARM_PASSES the later rounds over every page (3); ONLY=NNN shows
// that one page alone, first in the process;
// SHOW_DETAIL=1 adds a line per show: when show() returned, how long the
// page's paint took, when the window's expose (or update) arrived, when the
// events that came with it were all handled, and how many page faults the
// process took meanwhile (fresh memory touched).
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/resource_folder.h"
#include "drawing/fonts.h"
#include "drawing/label_layout.h"
#include "pages/catalogue.h"
#include "pictures/errors.h"
#include "shell/page_window.h"
#include "shell/process_setup.h"
#include "shell/qt_platform.h"

namespace {

struct Memory {
    long peakKb = 0;
    long rssKb = 0;
};

Memory memory()
{
    Memory result;
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmHWM:" && status >> value)
            result.peakKb = value;
        else if (key == "VmRSS:" && status >> value)
            result.rssKb = value;
    }
    return result;
}

void printMemory(const char* when)
{
    const Memory now = memory();
    std::printf("memory %s peak-kb %ld rss-kb %ld\n", when, now.peakKb, now.rssKb);
    std::fflush(stdout);
}

// Notes when a watched page window has handed its pixels to the window
// system: Qt paints a top-level widget and flushes its backing store while
// it handles the window's expose event or the widget's update request, so
// the moment the one that painted it has been handled is when the pixels
// have left.
class FlushWatch : public QObject {
public:
    QWidget* target = nullptr;
    bool flushed = false;
    double paintMs = 0;
    double exposeAtMs = 0;
    double handedOverAtMs = 0;
    QElapsedTimer* clock = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!target || flushed)
            return false;
        if (event->type() == QEvent::Paint && watched == target && !painting_) {
            QElapsedTimer paint;
            paint.start();
            painting_ = true;
            watched->event(event);
            painting_ = false;
            ++paints_;
            paintMs += paint.nsecsElapsed() / 1e6;
            return true;
        }
        const bool expose = event->type() == QEvent::Expose && watched == target->windowHandle();
        const bool update = event->type() == QEvent::UpdateRequest && watched == target;
        if (handling_ || (!expose && !update))
            return false;
        handling_ = true;
        const double at = clock ? clock->nsecsElapsed() / 1e6 : 0;
        const int paintsBefore = paints_;
        watched->event(event);
        handling_ = false;
        // An update handled before the window is exposed paints nothing and
        // hands nothing over; the pixels leave with the paint that follows.
        if (paints_ != paintsBefore) {
            exposeAtMs = at;
            handedOverAtMs = clock ? clock->nsecsElapsed() / 1e6 : 0;
            flushed = true;
        }
        return true;
    }

private:
    bool handling_ = false;
    bool painting_ = false;
    int paints_ = 0;
};

void waitMilliseconds(veloran::QtPlatform& platform, int milliseconds)
{
    bool over = false;
    QTimer::singleShot(milliseconds, [&] { over = true; });
    platform.runEventsUntil([&] { return over; });
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const int settle = std::getenv("SETTLE_MS") ? std::atoi(std::getenv("SETTLE_MS")) : 2000;
    const int gap = std::getenv("GAP_MS") ? std::atoi(std::getenv("GAP_MS")) : 40;
    const int warmPasses = std::getenv("WARM_PASSES") ? std::atoi(std::getenv("WARM_PASSES")) : 3;
    std::printf("settle-ms %d gap-ms %d\n", settle, gap);

    veloran::prepareProcess();
    QApplication application(argc, argv);
    veloran::fonts::load();
    veloran::useLabelLayout();
    veloran::QtPlatform platform;
    veloran::Program program(platform, veloran::programTitle(QApplication::applicationFilePath()),
                             veloran::resourceFolder(), veloran::pageCatalogue());
    platform.attach(program);
    program.build();

    FlushWatch watch;
    application.installEventFilter(&watch);
    program.start();
    watch.target = platform.window(program.page(0));
    platform.runEventsUntil([&] { return watch.flushed; });
    printMemory("intro-painted");
    // The user looks at the intro page a while before the first click.
    waitMilliseconds(platform, settle);
    printMemory("intro-settled");

    std::map<int, double> first;
    std::map<int, std::vector<double>> warm;
    QElapsedTimer clock;
    watch.clock = &clock;
    for (int pass = 0; pass <= warmPasses; ++pass) {
        for (const veloran::CatalogueRow& row : veloran::pageCatalogue()) {
            const int number = row.number;
            if (number == 0 || (std::getenv("ONLY") && number != std::atoi(std::getenv("ONLY"))))
                continue;
            veloran::Page& page = program.page(number);
            watch.flushed = false;
            watch.target = nullptr;
            watch.paintMs = 0;
            double showMs = 0;
            // The click: its handler shows the page.
            QTimer::singleShot(0, [&] {
                clock.start();
                program.show(number);
                showMs = clock.nsecsElapsed() / 1e6;
                watch.target = platform.window(page);
            });
            rusage before{};
            getrusage(RUSAGE_SELF, &before);
            platform.runEventsUntil([&] { return watch.flushed; });
            const double elapsed = watch.handedOverAtMs;
            const double batchDone = clock.nsecsElapsed() / 1e6;
            rusage after{};
            getrusage(RUSAGE_SELF, &after);
            if (std::getenv("SHOW_DETAIL"))
                std::printf("detail form%03d pass %d total-ms %.2f show-ms %.2f paint-ms %.2f expose-at %.2f batch-done %.2f page-faults %ld\n",
                            number, pass, elapsed, showMs, watch.paintMs, watch.exposeAtMs, batchDone,
                            after.ru_minflt - before.ru_minflt + after.ru_majflt - before.ru_majflt);
            if (pass == 0)
                first[number] = elapsed;
            else
                warm[number].push_back(elapsed);
            program.close(page);
            waitMilliseconds(platform, gap);
        }
        if (pass == 0)
            printMemory("every-page-shown");
    }
    printMemory("every-page-shown-again");
    for (const auto& [number, ms] : first)
        std::printf("show form%03d first-ms %.2f warm-ms %.2f\n", number, ms, median(warm[number]));
    return 0;
}
