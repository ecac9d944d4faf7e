// Starts the program as main() does and reports the time from process start
// until the intro page has been painted, then ends.
#include <QApplication>
#include <QTimer>

#include <cstdio>

#include "app/errors.h"
#include "app/program.h"
#include "process_clock.h"
#include "ui/fonts.h"
#include "ui/page_window.h"
#include "ui/qt_platform.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    veloran::fonts::load();
    veloran::QtPlatform platform;
    veloran::Program program(platform, veloran::programTitle(QApplication::applicationFilePath()),
                             QApplication::applicationDirPath());
    platform.attach(program);
    program.build();
    program.start();
    veloran::PageWindow* intro = platform.window(program.page(0));
    // The first paint of the intro page's window happens in the first pass of the loop.
    QTimer::singleShot(0, [&] {
        intro->repaint();
        std::printf("veloran first-paint-ms %.1f peak-kb %ld\n", millisecondsSinceProcessStart(), peakMemoryKilobytes());
        program.close(program.page(0));
    });
    platform.runEventsUntil([&] { return program.stack().quitRequested(); });
    return 0;
}
