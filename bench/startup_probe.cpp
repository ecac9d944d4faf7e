// Starts the program as main() does and reports the time from process start
// until the intro page has been painted, then ends.
#include <QApplication>
#include <QEvent>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "app/program.h"
#include "app/resource_folder.h"
#include "drawing/fonts.h"
#include "drawing/label_layout.h"
#include "pages/catalogue.h"
#include "pictures/errors.h"
#include "process_clock.h"
#include "shell/page_window.h"
#include "shell/process_setup.h"
#include "shell/qt_platform.h"

namespace {

// Lets the watched window paint, then reports, once.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<void()> report) : report_(std::move(report)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !report_)
            return false;
        watched->removeEventFilter(this);
        watched->event(event);  // QObject::event is public; this paints
        std::exchange(report_, nullptr)();
        return true;
    }

private:
    std::function<void()> report_;
};

} // namespace

int main(int argc, char** argv)
{
    // Where the time goes, for whoever works on start-up: milestones since process start.
    std::vector<std::pair<const char*, double>> milestones{{"main", millisecondsSinceProcessStart()}};
    const auto reached = [&](const char* name) { milestones.emplace_back(name, millisecondsSinceProcessStart()); };

    veloran::prepareProcess();
    reached("prepared");
    QApplication application(argc, argv);
    reached("application");
    veloran::fonts::load();
    veloran::useLabelLayout();
    reached("fonts");
    veloran::QtPlatform platform;
    veloran::Program program(platform, veloran::programTitle(QApplication::applicationFilePath()),
                             veloran::resourceFolder(), veloran::pageCatalogue());
    platform.attach(program);
    program.build();
    reached("pages-built");
    program.start();
    reached("intro-shown");
    // The intro page counts as painted once its window has handled its first
    // paint event, which comes when the window system exposes it.
    FirstPaint firstPaint([&] {
        const double painted = millisecondsSinceProcessStart();
        std::printf("veloran first-paint-ms %.1f peak-kb %ld  (", painted, peakMemoryKilobytes());
        for (const auto& [name, at] : milestones)
            std::printf("%s %.1f, ", name, at);
        std::printf("painted)\n");
        program.close(program.page(0));
    });
    platform.window(program.page(0))->installEventFilter(&firstPaint);
    platform.runEventsUntil([&] { return program.stack().quitRequested(); });
    return 0;
}
