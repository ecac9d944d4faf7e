#include "shell/page_window.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include "app/program.h"
#include "drawing/page_painter.h"
#include "shell/page_accessible.h"
#include "shell/qt_platform.h"

namespace veloran {

namespace {

std::optional<MouseButton> toButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

} // namespace

QImage renderPage(const Page& page, qreal devicePixelRatio)
{
    QImage image(page.clientSize() * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    paintPage(painter, page);
    return image;
}

PageWindow::PageWindow(Page& page, QtPlatform& platform, Qt::WindowType type)
    : QWidget(nullptr, type | Qt::FramelessWindowHint)
    , platform_(platform)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    serve(page);
}

void PageWindow::serve(Page& page)
{
    const bool reused = page_ != nullptr;
    release();
    page_ = &page;
    setFixedSize(page.clientSize());
    pagePainted_.reset();
    setObjectName(page.name());
    setWindowRole(page.name());
    unsetCursor();
    page.observer = this;
    // A screen reader must not go on reading the page the window showed before.
    if (reused)
        pageReadingChanged(*this);
}

void PageWindow::release()
{
    if (page_ && page_->observer == this)
        page_->observer = nullptr;
}

// The pages may already be gone when the windows are destroyed at the end, so
// the destructor does not touch its page; nothing changes a page after the
// event loops have returned.
PageWindow::~PageWindow() = default;

void PageWindow::pageChanged(Page&)
{
    pagePainted_.reset();
    update();
    pageReadingChanged(*this);
    // An element enabled or disabled under a still pointer changes its shape.
    if (isVisible())
        platform_.refreshPointer();
}

PageWindow::BufferPixels PageWindow::pixelsOf(const QImage& buffer)
{
    return {buffer.constBits(), buffer.size(), buffer.devicePixelRatio()};
}

QImage* PageWindow::buffer() const
{
    QBackingStore* store = backingStore();
    QPaintDevice* device = store && store->size() == size() ? store->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
}

bool PageWindow::holdsPage(const QImage& buffer) const
{
    return pagePainted_ == pixelsOf(buffer);
}

void PageWindow::paintAhead()
{
    const QImage* before = buffer();
    if (!before || holdsPage(*before))
        return;
    QBackingStore& store = *backingStore();
    store.beginPaint(rect());
    // The buffer to paint into is known once the painting has begun.
    if (QImage* image = buffer()) {
        {
            QPainter painter(image);
            paintPage(painter, *page_);
        }
        pagePainted_ = pixelsOf(*image);
    }
    store.endPaint();
}

void PageWindow::settleBuffer()
{
    if (!buffer())
        return;
    backingStore()->beginPaint(rect());
    backingStore()->endPaint();
}

void PageWindow::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        QPaintEngine* engine = painter.paintEngine();
        const QImage* image = buffer();
        const bool intoBuffer = image && engine && engine->paintDevice() == image;
        // Painted ahead: nothing has changed since, and Qt only asks because
        // the window has just been shown.
        if (!intoBuffer || !holdsPage(*image)) {
            paintPage(painter, *page_);
            if (intoBuffer && QRegion(rect()).subtracted(event->region()).isEmpty())
                pagePainted_ = pixelsOf(*image);
        }
    }
    platform_.windowPainted();
}

void PageWindow::mousePressEvent(QMouseEvent* event)
{
    platform_.tooltip().dismiss();
    if (auto button = toButton(event->button()))
        platform_.mouse().press(*page_, event->position().toPoint(), *button, false);
}

void PageWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    platform_.tooltip().dismiss();
    if (auto button = toButton(event->button()))
        platform_.mouse().press(*page_, event->position().toPoint(), *button, true);
}

void PageWindow::mouseReleaseEvent(QMouseEvent* event)
{
    platform_.tooltip().dismiss();
    if (auto button = toButton(event->button()))
        platform_.mouse().release(*page_, event->position().toPoint(), *button);
}

void PageWindow::mouseMoveEvent(QMouseEvent* event)
{
    const Element* tip = platform_.mouse().move(*page_, event->position().toPoint());
    platform_.tooltip().pointerMoved(tip, event->globalPosition().toPoint());
}

void PageWindow::wheelEvent(QWheelEvent* event)
{
    // The wheel scrolls nothing; it only hides the tooltip.
    platform_.tooltip().dismiss();
    event->accept();
}

void PageWindow::keyPressEvent(QKeyEvent* event)
{
    platform_.tooltip().dismiss();
    event->accept();
}

void PageWindow::leaveEvent(QEvent*)
{
    // Entering another window of the program arrives after this leave.
    QTimer::singleShot(0, this, [this] { platform_.checkPointerLeft(); });
}

void PageWindow::closeEvent(QCloseEvent* event)
{
    // A close request from the window system is Close of the page; the model
    // decides, and hides or ends the program itself.
    event->ignore();
    if (event->spontaneous())
        platform_.program().stack().userClose(*page_);
}

void PageWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // Looked at once the events already waiting are handled: a press that
    // activated the window has then told the model itself.
    QTimer::singleShot(0, this, [this] {
        if (isActiveWindow() && page_->shown)
            platform_.program().stack().windowActivated(*page_);
    });
}

} // namespace veloran
