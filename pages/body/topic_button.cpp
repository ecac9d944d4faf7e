#include "pages/body/topic_button.h"

#include "ui/builders.h"

namespace veloran {

namespace {

constexpr int boxSize = 17;

void marker(Page& page, QPoint box, Marker kind)
{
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
    return QRect(covered.left(), top, covered.width(), subtitle.isNull() ? 33 : 41);
}

void topicButton(Page& page, const TopicButtonSpec& spec)
{
    shape(page, {.box = {spec.box, QSize(boxSize, boxSize)}, .fill = colors::boxFill, .outline = colors::border});
    marker(page, spec.box, spec.marker);

    Label& caption = page.measured(text(page, {.at = spec.captionAt.value_or(spec.box + QPoint(25, 0)), .caption = spec.caption,
                                 .font = arial(-15, colors::windowText, true)}));
    if (!spec.captionAt && spec.side == CaptionSide::Left)
        caption.box.moveLeft(spec.box.x() - 7 - caption.box.width());

    QRect subtitleBox;
    if (!spec.subtitle.isEmpty()) {
        const QPoint at = spec.subtitleAt.value_or(caption.box.topLeft() + QPoint(0, 19));
        Label& subtitle = page.measured(text(page, {.at = at, .caption = spec.subtitle, .font = arial(-11)}));
        if (!spec.subtitleAt && spec.side == CaptionSide::Left)
            subtitle.box.moveRight(caption.box.right());
        subtitleBox = subtitle.box;
    }

    if (spec.onClick)
        clickArea(page, {.box = spec.clickArea.value_or(topicClickArea(spec.box, caption.box, subtitleBox)),
                         .onClick = spec.onClick});
}

} // namespace veloran
