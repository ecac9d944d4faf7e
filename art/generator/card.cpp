#include "card.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "compose.h"
#include "draw_kit.h"
#include "drawing/line_breaks.h"

namespace veloran::art {

namespace {

const QColor frameColor(0xee, 0xed, 0xe6);
const QColor frameLine(0xa8, 0xa5, 0x97);
const QColor panelLine(0xcc, 0xc9, 0xbd);
// The pages' arrows are at most 19 wide and stand a pixel in from the card's
// edge, or reach up to ten pixels into it from outside.
constexpr int arrowClearance = 25;

// Breaks `text` into lines no wider than `width`; returns the lines.
QStringList wrap(const QString& text, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    QStringList lines;
    QString current;
    for (const QString& word : breakUnits(text.simplified())) {
        const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (!current.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
            lines.append(current);
            current = word;
        } else {
            current = candidate;
        }
    }
    if (!current.isEmpty())
        lines.append(current);
    return lines;
}

struct Caption {
    QFont font;
    QStringList lines;
};

// Largest font, from `largest` down, at which the text fits `maxLines` lines.
Caption fitCaption(const QString& text, int width, int largest, int maxLines)
{
    Caption caption;
    caption.font = QFont(QStringLiteral("Liberation Sans"));
    caption.font.setBold(true);
    for (int size = largest; size >= 9; --size) {
        caption.font.setPixelSize(size);
        caption.lines = wrap(text, caption.font, width);
        bool fits = caption.lines.size() <= maxLines;
        for (const QString& line : caption.lines)
            fits = fits && QFontMetrics(caption.font).horizontalAdvance(line) <= width;
        if (fits)
            break;
    }
    return caption;
}

void drawCaption(QPainter& painter, const Caption& caption, const QRect& box)
{
    const QFontMetrics metrics(caption.font);
    const int lineHeight = metrics.lineSpacing();
    int y = box.top() + (box.height() - lineHeight * int(caption.lines.size())) / 2 + metrics.ascent();
    painter.setFont(caption.font);
    painter.setPen(kit::ink);
    for (const QString& line : caption.lines) {
        painter.drawText(box.left(), y, line);
        y += lineHeight;
    }
}

void drawPanel(QPainter& painter, const QRectF& panel, bool diagram)
{
    painter.setPen(QPen(panelLine, 1));
    if (diagram) {
        painter.setBrush(Qt::white);
    } else {
        QRadialGradient backdrop(panel.center() - QPointF(0, panel.height() * 0.15),
                                 std::max(panel.width(), panel.height()) * 0.75);
        backdrop.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
        backdrop.setColorAt(1.0, QColor(0xdc, 0xe4, 0xec));
        painter.setBrush(backdrop);
    }
    const qreal radius = std::min<qreal>(6, std::min(panel.width(), panel.height()) * 0.05);
    painter.drawRoundedRect(panel, radius, radius);
}

} // namespace

QImage renderCard(const PictureEntry& entry, const Kind& kind)
{
    // Where the page sets something of its own over the picture's edge, the
    // card keeps off it: white round it, as the page around.
    if (entry.marginTop + entry.marginRight + entry.marginBottom + entry.marginLeft > 0) {
        PictureEntry inner = entry;
        inner.width -= entry.marginLeft + entry.marginRight;
        inner.height -= entry.marginTop + entry.marginBottom;
        inner.marginTop = inner.marginRight = inner.marginBottom = inner.marginLeft = 0;
        QImage image(entry.width, entry.height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawImage(entry.marginLeft, entry.marginTop, renderCard(inner, kind));
        return image;
    }
    // Where the page covers the card's foot, the card is laid out in the rows
    // left in view, so its caption is not cut.
    if (entry.shownHeight > 0 && entry.shownHeight < entry.height) {
        PictureEntry shown = entry;
        shown.shownHeight = 0;
        shown.height = entry.shownHeight;
        QImage image(entry.width, entry.height, QImage::Format_RGB32);
        // Without a drawing for the rows below, they are white like the page
        // round the card: a page that shows the whole picture sees the card
        // end where the others see it end, not an empty second frame.
        image.fill(entry.footKind.isEmpty() ? QColor(Qt::white) : frameColor);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.drawImage(0, 0, renderCard(shown, kind));
        if (entry.footKind.isEmpty())
            return image;
        // With one, the frame goes round the rows below too.
        drawKind(painter, entry.footKind, QRectF(0, entry.shownHeight, entry.width, entry.height - entry.shownHeight));
        painter.setPen(QPen(frameLine, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(0.5, 0.5, entry.width - 1, entry.height - 1));
        return image;
    }
    const int width = entry.width;
    const int height = entry.height;
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const bool diagram = entry.fileName.endsWith(QLatin1String(".bmp"));

    // Circuit symbols and other tiny pictures sit on the page like printed
    // figures: no frame, only the drawing.
    if (std::min(width, height) < 64) {
        image.fill(Qt::white);
        drawKind(painter, kind, QRectF(2, 2, width - 4, height - 4));
        return image;
    }

    image.fill(frameColor);
    painter.setPen(QPen(frameLine, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, width - 1, height - 1));

    const int margin = std::clamp(int(std::min(width, height) * 0.035), 3, 9);
    QRect panel(margin, margin, width - 2 * margin, height - 2 * margin);
    const bool withCaption = entry.captioned && width >= 110 && height >= 80;
    if (withCaption) {
        const int largest = std::clamp(int(std::lround(std::sqrt(double(width) * height) * 0.055)), 10, 16);
        if (width > 2 * height && width >= 300) {
            const int column = width * 3 / 10;
            const Caption caption = fitCaption(entry.subject, column - 2 * margin - 6, largest, 5);
            panel.setWidth(width - column - margin);
            const QRect box(panel.right() + margin + 7, margin, column - 2 * margin - 6, height - 2 * margin);
            painter.fillRect(QRect(box.left() - 6, box.top() + 4, 3, box.height() - 8), kit::accent);
            drawCaption(painter, caption, box);
        } else {
            // Where the page stands its arrow at a lower corner of the card,
            // the caption keeps clear of it; at the left the arrow marks the
            // caption in place of the accent bar.
            using Arrow = PictureEntry::Arrow;
            const int left = entry.arrowAtFoot == Arrow::Left ? arrowClearance : margin + 8;
            const int right = entry.arrowAtFoot == Arrow::Right ? arrowClearance : margin;
            const int maxLines = height >= 200 ? 3 : 2;
            const Caption caption = fitCaption(entry.subject, width - left - right, largest, maxLines);
            const int lineHeight = QFontMetrics(caption.font).lineSpacing();
            const int band = lineHeight * int(caption.lines.size()) + margin + 4;
            panel.setHeight(height - 2 * margin - band);
            const QRect box(left, panel.bottom() + 1, width - left - right, band + margin - 1);
            if (entry.arrowAtFoot != Arrow::Left)
                painter.fillRect(QRect(margin + 1, box.top() + box.height() / 2 - lineHeight * int(caption.lines.size()) / 2,
                                       3, lineHeight * int(caption.lines.size())),
                                 kit::accent);
            drawCaption(painter, caption, box);
        }
    }
    drawPanel(painter, QRectF(panel).adjusted(0.5, 0.5, -0.5, -0.5), diagram);
    const qreal padding = std::max(3.0, std::min(panel.width(), panel.height()) * 0.06);
    painter.save();
    painter.setClipRect(panel.adjusted(1, 1, -1, -1));
    drawKind(painter, kind, QRectF(panel).adjusted(padding, padding, -padding, -padding));
    if (entry.darkFoot || entry.darkHead) {
        // Shade under the page's own white caption, as at the foot (or the
        // top) of a photograph: darkest at the card's edge, fading inwards.
        // The shade reaches over the frame's margin to the card's edge, so a
        // caption as wide as the card still stands on it.
        painter.setClipping(false);
        // It fades out slowly, as light falls off in a photograph, so a page
        // that sets no caption on it sees a dim backdrop rather than a bar.
        const int reach = std::max(35, panel.height() * 2 / 5);
        const QRectF strip = entry.darkFoot
            ? QRectF(1, panel.bottom() + 1 - reach, width - 2, height - 1 - (panel.bottom() + 1 - reach))
            : QRectF(1, 1, width - 2, panel.top() + reach - 1);
        const QPointF edge = entry.darkFoot ? strip.bottomLeft() : strip.topLeft();
        const QPointF inner = entry.darkFoot ? strip.topLeft() : strip.bottomLeft();
        // The caption's rows, the 20 nearest the edge, stay as dark as before.
        const qreal captionRows = 1 - 20.0 / strip.height();
        QLinearGradient shade(inner, edge);
        shade.setColorAt(0.0, QColor(0x1d, 0x28, 0x33, 0));
        shade.setColorAt(captionRows * 0.55, QColor(0x1d, 0x28, 0x33, 70));
        shade.setColorAt(captionRows, QColor(0x1d, 0x28, 0x33, 190));
        shade.setColorAt(1.0, QColor(0x1d, 0x28, 0x33, 230));
        painter.fillRect(strip, shade);
    }
    painter.restore();
    return image;
}

} // namespace veloran::art
