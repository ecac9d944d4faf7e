// Loaded into the installed program with LD_PRELOAD by scripts/check_package.sh,
// so that the check runs the very executable, data and fonts a user gets. It
// changes nothing the program does; it only watches and clicks like a user:
// - an error box (a missing or damaged picture file) is reported, and the
//   process ends with status 3;
// - once the first window has been painted, it takes the picture the window
//   system shows and compares it with VELORAN_PROBE_REFERENCE, the gallery's
//   picture of the intro page from the build; on a difference it saves what it
//   saw to VELORAN_PROBE_SHOT and ends the process with status 1;
// - when they are the same, it clicks "KONEC", after which the program must end
//   by itself with status 0.
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

void say(const QString& line)
{
    std::printf("intro probe: %s\n", qPrintable(line));
    std::fflush(stdout);
}

[[noreturn]] void fail(const QString& line, int status)
{
    say(line);
    std::_Exit(status);
}

// The intro page's "KONEC" button, 373, 361, 106 x 25.
constexpr QPoint endButton(426, 373);

void click(QWindow* window, QPoint point)
{
    const QPointF local(point), global(window->mapToGlobal(point));
    QMouseEvent press(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

int differingPixels(const QImage& seen, const QImage& expected)
{
    int count = 0;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            count += seen.pixel(x, y) != expected.pixel(x, y);
    return count;
}

void checkIntroPage(QWidget* page)
{
    QWindow* window = page->windowHandle();
    const QImage seen = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QString referenceFile = qEnvironmentVariable("VELORAN_PROBE_REFERENCE");
    const QImage expected = QImage(referenceFile).convertToFormat(QImage::Format_RGB32);
    if (expected.isNull())
        fail(QStringLiteral("cannot read the reference picture '%1'").arg(referenceFile), 2);
    const QString title = window->title();
    say(QStringLiteral("first window painted: %1 x %2, titled \"%3\"").arg(seen.width()).arg(seen.height()).arg(title));
    const int differences = seen.size() == expected.size() ? differingPixels(seen, expected) : seen.width() * seen.height();
    if (differences != 0) {
        const QString shot = qEnvironmentVariable("VELORAN_PROBE_SHOT");
        if (!shot.isEmpty())
            seen.save(shot);
        fail(QStringLiteral("%1 pixels differ from %2 (what was shown: %3)").arg(differences).arg(referenceFile, shot), 1);
    }
    say(QStringLiteral("the intro page is drawn exactly as in %1; clicking KONEC").arg(referenceFile));
    click(window, endButton);
}

class Watcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                fail(QStringLiteral("error box: ") + box->text(), 3);
        }
        if (event->type() == QEvent::Paint && !checked_) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->isWindow()) {
                checked_ = true;
                // Once the paint has reached the window system.
                QTimer::singleShot(0, this, [page = QPointer<QWidget>(widget)] {
                    if (page)
                        checkIntroPage(page);
                });
            }
        }
        return false;
    }

private:
    bool checked_ = false;
};

void watchTheProgram()
{
    qApp->installEventFilter(new Watcher(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchTheProgram)
