/*
 * Builds a topic button from separate elements: box, marker and caption, and where wanted a
 * subtitle and a click area. Positions that depend on text widths start out provisional and are
 * put right in a callback after measuring. Places the spec gives explicitly are kept as they
 * stand.
 */
#include "pages/body/topic_button.h"

#include "pages/builders.h"

namespace veloran {

namespace {

constexpr int boxSize = 17;

void marker(Page& page, QPoint box, Marker kind)
{
    // An underscore lies low in its line, so its label starts 7 px above the box to bring the
    // stroke inside.
    if (kind == Marker::Open)
        text(page, {.at = box + QPoint(4, -1), .caption = QStringLiteral("+"), .font = arial(-16)});
    else
        text(page, {.at = box + QPoint(5, -7), .caption = QStringLiteral("_"), .font = arial(-13)});
}

} // namespace

QRect topicClickArea(QPoint box, QRect caption, QRect subtitle)
{
    QRect covered = QRect(box, QSize(boxSize, boxSize)) | caption;
    if (!subtitle.isNull())
        covered |= subtitle;
    const int top = box.y() - 8;
    // Only the left edge and the width follow the texts. For a box at y = 100 the area starts at y
    // = 92 and is 33 px high, or 41 with a subtitle, wherever the texts stand vertically.
    return QRect(covered.left(), top, covered.width(), subtitle.isNull() ? 33 : 41);
}

void topicButton(Page& page, const TopicButtonSpec& spec)
{
    shape(page, {.box = {spec.box, QSize(boxSize, boxSize)}, .fill = colors::boxFill, .outline = colors::border});
    marker(page, spec.box, spec.marker);

    const QPoint captionAt = spec.captionAt.value_or(spec.box + QPoint(25, 0));
    Label& caption = text(page, {.at = captionAt, .caption = spec.caption, .font = arial(-15, colors::windowText, true)});
    Label* subtitle = nullptr;
    if (!spec.subtitle.isEmpty())
        subtitle = &text(page, {.at = spec.subtitleAt.value_or(captionAt + QPoint(0, 19)), .caption = spec.subtitle,
                                .font = arial(-11), .size = spec.subtitleWrap, .autoSize = spec.subtitleWrap.isEmpty(),
                                .wordWrap = !spec.subtitleWrap.isEmpty()});
    Label* area = nullptr;
    if (spec.onClick)
        area = &clickArea(page, {.box = spec.clickArea.value_or(QRect()), .onClick = spec.onClick});

    // A caption left of its box, and the click area around the texts, go by
    // the texts' widths, which are known once the page is measured.
    const bool captionLeft = !spec.captionAt && spec.side == CaptionSide::Left;
    const bool subtitleLeft = subtitle && !spec.subtitleAt && spec.side == CaptionSide::Left;
    const bool fitArea = area && !spec.clickArea;
    if (!captionLeft && !subtitleLeft && !fitArea)
        return;
    // The order matters: the caption moves first, the subtitle then lines up with its new right
    // edge, and the area is fitted round both last. With the box at x = 200 and a caption 80 px
    // wide, the caption's left edge becomes 113. The box position is captured by value, as the
    // spec may be gone by then.
    page.whenMeasured([&caption, subtitle, area, captionLeft, subtitleLeft, fitArea, box = spec.box] {
        if (captionLeft)
            caption.box.moveLeft(box.x() - 7 - caption.box.width());
        if (subtitleLeft)
            subtitle->box.moveRight(caption.box.right());
        if (fitArea)
            area->box = topicClickArea(box, caption.box, subtitle ? subtitle->box : QRect());
    });
}

} // namespace veloran
