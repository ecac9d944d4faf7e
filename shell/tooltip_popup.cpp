/*
 * Draws a one-line tooltip in a window of its own. Each showing stores the text, measures it,
 * clamps the position to the virtual desktop and repaints. Measuring and painting must use the
 * same font and margins, or the text would no longer fit its box.
 */
#include "shell/tooltip_popup.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>

#include "drawing/colors.h"
#include "drawing/fonts.h"

namespace veloran {

namespace {
constexpr int pointerHeight = 21;  // the arrow pointer's image reaches this far below its hot spot
}

TooltipPopup::TooltipPopup()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QFont TooltipPopup::tooltipFont()
{
    return fonts::toQFont(FontSpec{.name = QStringLiteral("Arial"), .height = -12});
}

QSize TooltipPopup::sizeFor(const QString& text)
{
    const QFontMetrics metrics(tooltipFont());
    // Three pixels on each side, the one-pixel edge included; paintEvent starts the text at the
    // same offset.
    return {metrics.horizontalAdvance(text) + 6, metrics.height() + 6};
}

QPoint TooltipPopup::placeFor(QSize size, QPoint pointer, const QRect& desktop)
{
    QPoint at(pointer.x(), pointer.y() + pointerHeight);
    // QRect::right() is the last column inside, hence the + 1: on a desktop 1024 wide, a tip 100
    // wide at x 1000 moves to 924. The outer max wins for a tip wider than the desktop, so its
    // beginning stays visible.
    at.setX(std::max(desktop.left(), std::min(at.x(), desktop.right() + 1 - size.width())));
    at.setY(std::max(desktop.top(), std::min(at.y(), desktop.bottom() + 1 - size.height())));
    return at;
}

void TooltipPopup::showAt(const QString& text, QPoint pointer)
{
    text_ = text;
    const QSize size = sizeFor(text);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect(0, 0, 1024, 768);
    setFixedSize(size);
    move(placeFor(size, pointer, desktop));
    show();
    raise();
    // A tip already up with the same size and place would otherwise keep its old text.
    update();
}

void TooltipPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, colors::tooltipBackground);
    painter.setPen(colors::buttonHighlight);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn after the highlight, so the shadow takes the two corners they share.
    painter.setPen(colors::buttonShadow);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setFont(tooltipFont());
    painter.setPen(colors::tooltipText);
    const QFontMetrics metrics(tooltipFont());
    // drawText takes the baseline, so the ascent is added to the top margin.
    painter.drawText(3, 3 + metrics.ascent(), text_);
}

} // namespace veloran
