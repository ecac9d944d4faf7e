#include "shell/qt_platform.h"

#include <QApplication>
#include <QBackingStore>
#include <QPainter>
#include <QPointer>
#include <QCursor>
#include <QEventLoop>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <utility>

#include "app/page.h"
#include "app/program.h"
#include "drawing/page_preparation.h"
#include "pictures/picture_loading.h"
#include "shell/page_accessible.h"
#include "shell/page_window.h"
#include "shell/process_setup.h"
#include "shell/tooltip_popup.h"

#include <xcb/xcb.h>

namespace veloran {

namespace {

// The atoms of the window states that keep a window out of the task bar.
// Each question to X waits for its answer: the three are asked together,
// once.
struct TaskBarAtoms {
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t skipped[2] = {XCB_ATOM_NONE, XCB_ATOM_NONE};
};

const TaskBarAtoms& taskBarAtoms(xcb_connection_t* connection)
{
    static const TaskBarAtoms atoms = [connection] {
        const char* names[] = {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"};
        xcb_intern_atom_cookie_t cookies[std::size(names)];
        for (std::size_t i = 0; i < std::size(names); ++i)
            cookies[i] = xcb_intern_atom(connection, false, std::strlen(names[i]), names[i]);
        xcb_atom_t found[std::size(names)];
        for (std::size_t i = 0; i < std::size(names); ++i) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
            found[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(reply);
        }
        return TaskBarAtoms{found[0], {found[1], found[2]}};
    }();
    return atoms;
}

// Nothing off X11; the offscreen platform answers as X11 too, without a connection.
xcb_connection_t* x11Connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Tells the window manager to leave a window that is about to be shown out of
// the task bar and the pager. A manager forgets a window's state once it is
// hidden, so this is said before every showing; Qt keeps what it finds there
// and adds its own states when it maps the window. Off X11 there is nothing
// to tell.
void leaveOutOfTaskBar(QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const TaskBarAtoms& atoms = taskBarAtoms(connection);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), atoms.state, XCB_ATOM_ATOM,
                        32, std::size(atoms.skipped), atoms.skipped);
}

// Tells the window manager, at once, which window a mapped window is
// transient for (Qt tells it only when the window is mapped).
void setTransientFor(QWidget& window, QWidget& parent)
{
    window.windowHandle()->setTransientParent(parent.windowHandle());
    xcb_connection_t* connection = x11Connection();
    if (!connection || !window.isVisible())
        return;
    const auto id = xcb_window_t(parent.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &id);
}

bool coversItsScreen(const Page& page)
{
    const QRect area(page.position, page.clientSize());
    const QScreen* screen = QGuiApplication::screenAt(area.center());
    return screen && screen->geometry() == area;
}

int area(QSize size)
{
    return size.width() * size.height();
}

} // namespace

QtPlatform::QtPlatform()
{
    installPageAccessibility();
    tooltipTimer_.setSingleShot(true);
    QObject::connect(&tooltipTimer_, &QTimer::timeout, [this] { tooltip_.timerFired(); });
    scrollRepeatTimer_.setSingleShot(true);
    QObject::connect(&scrollRepeatTimer_, &QTimer::timeout, [this] {
        if (mouse_)
            mouse_->repeatHeldScroll();
    });
    QObject::connect(&idleTimer_, &QTimer::timeout, [this] {
        if (!idleStep())
            idleTimer_.stop();
    });
}

QtPlatform::~QtPlatform()
{
    windows_.clear();
    spares_.clear();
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
    const Qt::WindowType type = owner ? Qt::Dialog : Qt::Window;
    // A hidden page's window made for a page of this size serves it, buffer
    // and all: a fresh buffer would cost more than painting the page into it.
    const auto spare = std::find_if(spares_.begin(), spares_.end(), [&](const auto& w) {
        return w->windowType() == type && w->keepsBufferFor(page.clientSize());
    });
    std::unique_ptr<PageWindow> taken;
    if (spare != spares_.end()) {
        taken = std::move(*spare);
        spares_.erase(spare);
        taken->serve(page);
    } else {
        taken = createWindow(page, type, owner);
    }
    PageWindow& served = *(windows_[&page] = std::move(taken));
    if (owner) {
        pageShown_ = true;
        planSpareWindows();
    }
    return served;
}

std::unique_ptr<PageWindow> QtPlatform::createWindow(Page& page, Qt::WindowType type, PageWindow* owner)
{
    auto created = std::make_unique<PageWindow>(page, *this, type);
    created->setWindowTitle(program_->title());
    if (owner) {
        created->winId();
        owner->winId();
        created->windowHandle()->setTransientParent(owner->windowHandle());
    }
    return created;
}

void QtPlatform::showWindow(Page& page)
{
    // Decoding runs while the window is readied and mapped.
    decodePicturesAhead(page);
    PageWindow& w = ensureWindow(page);
    followStackOrder();
    w.move(page.position);
    if (w.windowType() == Qt::Dialog)
        leaveOutOfTaskBar(w);
    w.show();
    w.raise();
    w.activateWindow();
    // A piece of idle work run while the window waits for its expose would
    // hold up the page's pixels: the work waits a frame, or until it has
    // painted.
    if (idleTimer_.isActive())
        idleTimer_.start(idleWaitAfterShow);
}

void QtPlatform::hideWindow(Page& page)
{
    auto it = windows_.find(&page);
    if (it == windows_.end())
        return;
    it->second->hide();
    if (&page == program_->stack().mainWindow())
        return;
    // A hidden page keeps its state, not its window: the window waits, with
    // its buffer, for the next page of its size, so memory does not grow with
    // the pages visited. A few wait; more would only hold memory.
    std::unique_ptr<PageWindow> hidden = std::move(it->second);
    windows_.erase(it);
    hidden->release();
    if (sparesHolding(hidden->bufferSize()) >= sparesPerBuffer) {
        hidden.release()->deleteLater();  // it may be handling the very click that hid it
        return;
    }
    idleWork_.push_back([window = QPointer<PageWindow>(hidden.get())] {
        if (window && !window->isVisible())
            window->settleBuffer();
    });
    if (idleStarted_ && !idleTimer_.isActive())
        idleTimer_.start(0);
    spares_.push_back(std::move(hidden));
}

// Some window managers take a borderless window that covers its screen for
// a full-screen one, and keep it above every other window while it, or a
// window transient for it, has the focus: a page shown over it would open
// beneath it. Above the first page that covers its screen, each page is
// therefore transient for the page beneath it, and the window manager keeps
// them in the stack's order; the other pages are transient for the main window.
void QtPlatform::followStackOrder()
{
    const PageStack& stack = program_->stack();
    Page* main = stack.mainWindow();
    PageWindow* mainWindow = main ? window(*main) : nullptr;
    if (!mainWindow)
        return;
    const std::vector<Page*>& pages = stack.pages();  // top first
    if (pages.size() < 2)
        return;
    bool covered = false;
    // From the bottom up, so no window is ever transient, even for a moment,
    // for a window above it.
    for (auto below = pages.rbegin(), it = std::next(below); it < pages.rend(); ++below, ++it) {
        covered = covered || coversItsScreen(**below);
        PageWindow* w = window(**it);
        PageWindow* parent = covered ? window(**below) : mainWindow;
        if (w && parent && *it != main && w->windowHandle() && w->windowHandle()->transientParent() != parent->windowHandle())
            setTransientFor(*w, *parent);
    }
}

void QtPlatform::raiseWindow(Page& page)
{
    followStackOrder();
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
    if (!mouse_)
        return;
    followStackOrder();
    {
        const PointerAskedOnce once(*this);
        mouse_->stackChanged();
    }
    // A window just shown is painted while the window system maps it.
    for (Page* page : program_->stack().pages())
        if (PageWindow* w = window(*page); w && w->isVisible())
            w->paintAhead();
}

void QtPlatform::refreshPointer()
{
    const PointerAskedOnce once(*this);
    mouse_->refreshPointer();
}

QtPlatform::PointerAskedOnce::PointerAskedOnce(QtPlatform& platform)
    : platform_(platform)
{
    ++platform_.pointerLooks_;
}

QtPlatform::PointerAskedOnce::~PointerAskedOnce()
{
    if (--platform_.pointerLooks_ == 0)
        platform_.pointerAnswer_.reset();
}

QPoint QtPlatform::pointerPosition() const
{
    // Asking X where the pointer is waits for its answer: once for all the
    // pages a change looks at.
    if (pointerLooks_ == 0)
        return QCursor::pos();
    if (!pointerAnswer_)
        pointerAnswer_ = QCursor::pos();
    return *pointerAnswer_;
}

std::optional<QPoint> QtPlatform::pointerIn(const Page& page) const
{
    const PageWindow* w = window(page);
    if (!w || !w->isVisible())
        return std::nullopt;
    const QPoint point = w->mapFromGlobal(pointerPosition());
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
    if (std::exchange(idleStarted_, true)) {
        if (idleTimer_.isActive() && idleTimer_.interval() != 0)
            idleTimer_.start(0);
        return;
    }
    idleTimer_.start(0);
    planSpareWindows();
}

bool QtPlatform::idleStep()
{
    // The picture files first, so that the medium may go; then the windows
    // the first clicks will want, then the pages.
    if (!readAheadDone_) {
        readAheadDone_ = !readAheadPictureFile();
        if (readAheadDone_)
            returnFreedMemory();
        return true;
    }
    if (!idleWork_.empty()) {
        const std::function<void()> piece = std::move(idleWork_.front());
        idleWork_.pop_front();
        piece();
        return true;
    }
    if (!preparation_)
        preparation_ = std::make_unique<PagePreparation>(*program_);
    return preparation_->step();
}

int QtPlatform::sparesHolding(QSize size) const
{
    return int(std::count_if(spares_.begin(), spares_.end(), [&](const auto& spare) { return spare->keepsBufferFor(size); }));
}

void QtPlatform::planSpareWindows()
{
    // A fresh buffer costs a first touch of every memory page it spans, more
    // than painting a page into it. So for each size of page a window waits,
    // its buffer touched; once a page has taken it, another is made while the
    // user reads. While only the main window has been up, just one, for the
    // largest pages, which the first click opens (a dialog's buffer is small
    // and quickly touched): the program starts in less memory.
    Page* main = program_->stack().mainWindow();
    PageWindow* owner = main ? window(*main) : nullptr;
    if (!owner || !idleStarted_)
        return;
    Page* largest = nullptr;
    for (const auto& page : program_->pages())
        if (page.get() != main && (!largest || area(page->clientSize()) > area(largest->clientSize())))
            largest = page.get();
    for (const auto& page : program_->pages()) {
        const QSize size = page->clientSize();
        if (page.get() == main || (!pageShown_ && page.get() != largest) || sparesHolding(size) > 0 ||
            std::find(sparesWanted_.begin(), sparesWanted_.end(), size) != sparesWanted_.end())
            continue;
        sparesWanted_.push_back(size);
        idleWork_.push_back([this, owner, size] {
            sparesWanted_.erase(std::find(sparesWanted_.begin(), sparesWanted_.end(), size));
            makeSpareWindow(size, *owner);
        });
    }
    if (!sparesWanted_.empty() && !idleTimer_.isActive())
        idleTimer_.start(0);
}

void QtPlatform::makeSpareWindow(QSize size, PageWindow& owner)
{
    // A page hidden meanwhile may have left a window of this size.
    if (sparesHolding(size) > 0)
        return;
    // The window is made for a page of this size that is not up: a window
    // takes its page's changes, which a shown page's own window must go on
    // getting.
    const auto& pages = program_->pages();
    const auto model = std::find_if(pages.begin(), pages.end(), [&](const auto& candidate) {
        return candidate->clientSize() == size && candidate.get() != program_->stack().mainWindow() &&
               !window(*candidate);
    });
    if (model == pages.end())
        return;
    std::unique_ptr<PageWindow> spare = createWindow(**model, Qt::Dialog, &owner);
    spare->release();
    // What a first showing would otherwise wait for is done here: X is asked
    // for the atoms of the window's states, and the hand pointer's shape is
    // read from the cursor theme's files.
    leaveOutOfTaskBar(*spare);
    spare->setCursor(Qt::PointingHandCursor);
    spare->unsetCursor();
    if (QBackingStore* store = spare->backingStore()) {
        store->resize(spare->size());
        // A band of rows at a time, each a short piece of work.
        constexpr int rows = 96;
        for (int top = 0; top < spare->height(); top += rows)
            idleWork_.push_front([this, window = QPointer<PageWindow>(spare.get()), top] {
                if (window)
                    touchBuffer(*window, top, rows);
            });
    }
    spares_.push_back(std::move(spare));
}

void QtPlatform::touchBuffer(PageWindow& window, int top, int rows)
{
    // The window may have been given to a page and shown meanwhile.
    QBackingStore* store = window.backingStore();
    if (window.isVisible() || !store || !store->paintDevice() || store->size() != window.size())
        return;
    QPainter painter(store->paintDevice());
    painter.fillRect(QRect(0, top, window.width(), rows), Qt::white);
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

void QtPlatform::startScrollRepeat(int milliseconds)
{
    scrollRepeatTimer_.start(milliseconds);
}

void QtPlatform::stopScrollRepeat()
{
    scrollRepeatTimer_.stop();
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
