#pragma once

#include <QWidget>

namespace veloran {

// The tooltip window: a borderless popup above all windows with a one-pixel
// raised edge, the text 2 pixels from its left and top edges.
class TooltipPopup final : public QWidget {
public:
    TooltipPopup();

    // Shows `text` with its top-left corner at the pointer's x, below the
    // pointer's image, moved left or up to stay on the desktop.
    void showAt(const QString& text, QPoint pointer);

    static QFont tooltipFont();
    static QSize sizeFor(const QString& text);
    static QPoint placeFor(QSize size, QPoint pointer, const QRect& desktop);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

} // namespace veloran
