// Measures, in one process: building all pages, painting one page of each
// kind into its image (the first paint of the process, then warm), peak memory.
#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/program.h"
#include "drawing/fonts.h"
#include "drawing/label_layout.h"
#include "pages/catalogue.h"
#include "process_clock.h"
#include "shell/page_window.h"
#include "shell/qt_platform.h"

namespace {

// Errors reported through showError are dropped; the rest of the platform behaves as inherited.
struct SilentPlatform : veloran::QtPlatform {
    void showError(const QString&, const QString&) override {}
};

// Takes a copy because sorting reorders it. The list must not be empty; with an even count the
// upper middle value is returned, so 30 values give the 16th smallest.
double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before QApplication is constructed, which is when Qt picks its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    veloran::fonts::useBundledFonts();
    QApplication application(argc, argv);
    veloran::fonts::load();
    veloran::useLabelLayout();
    SilentPlatform platform;
    veloran::Program program(platform, QStringLiteral("Veloran"), QApplication::applicationDirPath(), veloran::pageCatalogue());
    platform.attach(program);

    QElapsedTimer timer;
    timer.start();
    program.build();
    std::printf("build-all-pages-ms %.2f\n", timer.nsecsElapsed() / 1e6);

    const struct {
        const char* kind;
        int page;
    } samples[] = {{"intro", 0}, {"dialog", 20}, {"content", 104}, {"concept", 503}, {"quiz", 807}};
    // The samples share one process, so only the intro's first paint is also the first render of
    // all. Later kinds may find shared one-time work already done, and reordering the rows can
    // shift those costs.
    for (const auto& sample : samples) {
        const veloran::Page& page = program.page(sample.page);
        timer.restart();
        veloran::renderPage(page);
        const double first = timer.nsecsElapsed() / 1e6;
        std::vector<double> warm;
        for (int i = 0; i < 30; ++i) {
            timer.restart();
            veloran::renderPage(page);
            warm.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::printf("paint %-8s form%03d first-ms %.2f warm-median-ms %.2f\n", sample.kind, sample.page, first,
                    medianOf(warm));
    }
    // This is the high-water mark of the whole run, building included.
    std::printf("peak-kb %ld\n", peakMemoryKilobytes());
    return 0;
}
