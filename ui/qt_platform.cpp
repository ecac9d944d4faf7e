#include "ui/qt_platform.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include "app/page.h"
#include "app/program.h"
#include "ui/page_window.h"
#include "ui/tooltip_popup.h"

namespace veloran {

QtPlatform::QtPlatform()
{
    tooltipTimer_.setSingleShot(true);
    QObject::connect(&tooltipTimer_, &QTimer::timeout, [this] { tooltip_.timerFired(); });
}

QtPlatform::~QtPlatform()
{
    windows_.clear();
}

void QtPlatform::attach(Program& program)
{
    program_ = &program;
    mouse_ = std::make_unique<MouseInput>(program);
}

PageWindow* QtPlatform::window(const Page& page) const
{
    auto it = windows_.find(&page);
    return it == windows_.end() ? nullptr : it->second.get();
}

QSize QtPlatform::primaryScreenSize() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

QSize QtPlatform::desktopSize() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualSize() : QSize(1024, 768);
}

PageWindow& QtPlatform::ensureWindow(Page& page)
{
    if (PageWindow* existing = window(page))
        return *existing;
    auto created = std::make_unique<PageWindow>(page, *this, nullptr);
    PageWindow& ref = *created;
    windows_[&page] = std::move(created);
    // Every page window is transient for the main window's, so the program has
    // one task-bar entry; the main window is always the first one shown.
    if (Page* main = program_->stack().mainWindow(); main && main != &page) {
        if (PageWindow* owner = window(*main)) {
            ref.winId();
            if (ref.windowHandle() && owner->windowHandle())
                ref.windowHandle()->setTransientParent(owner->windowHandle());
        }
    }
    return ref;
}

void QtPlatform::showWindow(Page& page)
{
    PageWindow& w = ensureWindow(page);
    w.move(page.position);
    w.show();
    w.raise();
    w.activateWindow();
}

void QtPlatform::hideWindow(Page& page)
{
    if (PageWindow* w = window(page))
        w->hide();
}

void QtPlatform::raiseWindow(Page& page)
{
    if (PageWindow* w = window(page)) {
        w->raise();
        w->activateWindow();
    }
}

void QtPlatform::setWindowEnabled(Page&, bool)
{
    // The model keeps pages disabled under a modal dialog: their windows stay
    // enabled in Qt so that a press there can bring the dialog to the front.
}

void QtPlatform::releaseMouseCapture()
{
    if (mouse_)
        mouse_->releaseCapture();
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

void QtPlatform::stackChanged()
{
    if (mouse_)
        mouse_->refreshPointer();
}

std::optional<QPoint> QtPlatform::pointerIn(const Page& page) const
{
    const PageWindow* w = window(page);
    if (!w || !w->isVisible())
        return std::nullopt;
    const QPoint point = w->mapFromGlobal(QCursor::pos());
    if (!w->rect().contains(point))
        return std::nullopt;
    return point;
}

void QtPlatform::setPointerShape(Page& page, Cursor cursor)
{
    if (PageWindow* w = window(page))
        w->setCursor(cursor == Cursor::Hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void QtPlatform::runEventsUntil(const std::function<bool()>& done)
{
    QEventLoop loop;
    while (!done())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

void QtPlatform::requestQuit()
{
    // Wakes a loop that waits for events, so the loops see the request.
    QMetaObject::invokeMethod(qApp, [] {}, Qt::QueuedConnection);
}

void QtPlatform::showError(const QString& title, const QString& text)
{
    tooltip_.dismiss();
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.exec();
}

void QtPlatform::checkPointerLeft()
{
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    if (!under || !qobject_cast<PageWindow*>(under->window()))
        tooltip_.dismiss();
}

void QtPlatform::showTip(const QString& text, QPoint pointer)
{
    if (!popup_)
        popup_ = std::make_unique<TooltipPopup>();
    popup_->showAt(text, pointer);
}

void QtPlatform::hideTip()
{
    if (popup_)
        popup_->hide();
}

void QtPlatform::startTimer(int milliseconds)
{
    tooltipTimer_.start(milliseconds);
}

void QtPlatform::stopTimer()
{
    tooltipTimer_.stop();
}

} // namespace veloran
