#pragma once

#include <QImage>
#include <QWidget>

#include <optional>

#include "app/page.h"

namespace veloran {

class QtPlatform;

// The window of one page: paints the page straight into the window's backing
// store, which keeps it until something changes; hands mouse events to the
// program's mouse input and tooltip. Its window role is the page's name
// ("Form104"), for window-manager rules and test tools. Once its page is
// hidden, the platform may give the window, with its buffer, to another page
// of the same size (see serve()).
class PageWindow final : public QWidget, public PageObserver {
    Q_OBJECT
public:
    // `type`: Qt::Window for the main window, Qt::Dialog for the pages transient for it.
    PageWindow(Page& page, QtPlatform& platform, Qt::WindowType type);
    ~PageWindow() override;

    Page& page() const { return *page_; }
    void pageChanged(Page& page) override;

    // Becomes the window of `page`, hidden: takes everything it shows of a
    // page from this one, and the page's changes come here from now on.
    // Whatever a window takes from its page is set here.
    void serve(Page& page);
    // Its page has been hidden: changes to it no longer come here.
    void release();

    // The window's size, and so its pixel buffer's, is its first page's. A
    // window serves only pages of that size: Qt may keep its own buffer
    // through a resize, but the X server makes the window's pixmap afresh,
    // which takes milliseconds for a content page.
    QSize bufferSize() const { return size(); }
    bool keepsBufferFor(QSize size) const { return size == this->size(); }

    // Paints the page into the window's buffer now, before the window system
    // asks for it: a window just shown is painted while the window system
    // maps it, and its expose then only hands the pixels over. Does nothing
    // where the buffer holds the page already, or where there is no buffer
    // of the window's size yet (Qt makes it on the first expose).
    void paintAhead();
    // Before a painting into the buffer begins, Qt waits until the window
    // system has read the pixels last handed over from it: a round trip. For
    // a hidden window that wait is done now, so the next page it serves is
    // painted without it.
    void settleBuffer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // What tells the buffer's pixels apart: Qt makes them afresh when the
    // size or the pixel ratio changes.
    struct BufferPixels {
        const uchar* bits = nullptr;
        QSize size;
        qreal ratio = 0;
        bool operator==(const BufferPixels&) const = default;
    };
    static BufferPixels pixelsOf(const QImage& buffer);
    QImage* buffer() const;
    bool holdsPage(const QImage& buffer) const;

    Page* page_ = nullptr;
    QtPlatform& platform_;
    // The buffer that holds the page as it is now, all of it; empty once the
    // page changes or another page is served.
    std::optional<BufferPixels> pagePainted_;
};

// Renders a page into a fresh image without any window (gallery, tests, benchmarks).
QImage renderPage(const Page& page, qreal devicePixelRatio = 1.0);

} // namespace veloran
