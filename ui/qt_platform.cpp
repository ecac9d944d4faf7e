#include "ui/qt_platform.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <utility>

#include "app/page.h"
#include "app/picture_loading.h"
#include "app/program.h"
#include "ui/page_accessible.h"
#include "ui/page_window.h"
#include "ui/tooltip_popup.h"

#include <xcb/xcb.h>

namespace veloran {

namespace {

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, false, std::strlen(name), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Tells the window manager to leave a window that is about to be shown out of
// the task bar and the pager. A manager forgets a window's state once it is
// hidden, so this is said before every showing; Qt keeps what it finds there
// and adds its own states when it maps the window. Off X11 there is nothing
// to tell.
void leaveOutOfTaskBar(QWidget& window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())  // the offscreen platform answers without a connection
        return;
    xcb_connection_t* connection = x11->connection();
    static const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    static const xcb_atom_t skipped[] = {internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                         internAtom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), state, XCB_ATOM_ATOM, 32,
                        std::size(skipped), skipped);
}

} // namespace

QtPlatform::QtPlatform()
{
    installPageAccessibility();
    tooltipTimer_.setSingleShot(true);
    QObject::connect(&tooltipTimer_, &QTimer::timeout, [this] { tooltip_.timerFired(); });
    QObject::connect(&readAheadTimer_, &QTimer::timeout, [this] {
        if (!readAheadPictureFile())
            readAheadTimer_.stop();
    });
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
    // The main window is the program's one task-bar entry; every other page
    // is transient for it (a dialog-type window, as the window system wants
    // for a transient) and stays out of the task bar.
    PageWindow* owner = nullptr;
    if (Page* main = program_->stack().mainWindow(); main && main != &page)
        owner = window(*main);
    auto created = std::make_unique<PageWindow>(page, *this, owner ? Qt::Dialog : Qt::Window);
    PageWindow& ref = *created;
    windows_[&page] = std::move(created);
    ref.setWindowTitle(program_->title());
    if (owner) {
        ref.winId();
        owner->winId();
        ref.windowHandle()->setTransientParent(owner->windowHandle());
    }
    return ref;
}

void QtPlatform::showWindow(Page& page)
{
    PageWindow& w = ensureWindow(page);
    w.move(page.position);
    if (w.windowType() == Qt::Dialog)
        leaveOutOfTaskBar(w);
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
        mouse_->stackChanged();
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
    // Once the main window is up, the box belongs to it, like the pages.
    Page* main = program_ ? program_->stack().mainWindow() : nullptr;
    if (PageWindow* owner = main && main->shown ? window(*main) : nullptr) {
        box.winId();
        box.windowHandle()->setTransientParent(owner->windowHandle());
        leaveOutOfTaskBar(box);
    }
    box.exec();
}

void QtPlatform::windowPainted()
{
    if (std::exchange(readAheadStarted_, true))
        return;
    readAheadTimer_.start(0);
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
    announceTooltip(*popup_, text);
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
