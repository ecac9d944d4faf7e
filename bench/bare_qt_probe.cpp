// The yardstick: a bare Qt program showing one frameless 640 x 480 window.
// Prints the time from process start to its first paint and the peak memory.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include "process_clock.h"

class Window : public QWidget {
public:
    Window() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) { setFixedSize(640, 480); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor(0xF5, 0xF4, 0xED));
        if (!reported) {
            reported = true;
            std::printf("bare-qt first-paint-ms %.1f peak-kb %ld\n", millisecondsSinceProcessStart(), peakMemoryKilobytes());
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
    }

private:
    bool reported = false;
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Window window;
    window.show();
    return app.exec();
}
