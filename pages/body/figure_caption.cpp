/*
 * Places figure captions as small Arial labels: on one line, in stacked lines, flush to a right
 * edge, or wrapped in a fixed box.
 */
#include "pages/body/figure_caption.h"

#include "pages/builders.h"

namespace veloran {

namespace {

constexpr int linePitch = 16;

} // namespace

void figureCaption(Page& page, QPoint at, const QString& caption, QColor colour)
{
    shape(page, {.box = {at + QPoint(-17, 1), QSize(13, 13)}, .fill = colors::boxFill, .outline = std::nullopt});
    text(page, {.at = at, .caption = caption, .font = arial(-12, colour)});
}

void figureCaptionLines(Page& page, QPoint at, const QStringList& lines, QColor colour)
{
    for (const QString& line : lines) {
        text(page, {.at = at, .caption = line, .font = arial(-12, colour)});
        // `at` is a by-value copy, so stepping it leaves the caller's point alone: from y = 100
        // the lines stand at 100, 116 and 132.
        at.ry() += linePitch;
    }
}

void figureCaptionLinesEndingAt(Page& page, int rightEdge, int top, const QStringList& lines)
{
    for (const QString& line : lines) {
        // The x given here is provisional; moveRight later shifts the box without resizing it. The
        // callback refers to the label itself, so the label must still exist when the page is
        // measured.
        Label& label = text(page, {.at = {rightEdge, top}, .caption = line, .font = arial(-12)});
        // Its width is known once the page is measured.
        page.whenMeasured([&label, rightEdge] { label.box.moveRight(rightEdge); });
        top += linePitch;
    }
}

void figureCaptionWrapped(Page& page, QRect box, const QString& words)
{
    text(page, {.at = box.topLeft(), .caption = words, .font = arial(-12), .size = box.size(), .autoSize = false,
                .wordWrap = true});
}

} // namespace veloran
