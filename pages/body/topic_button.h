#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

#include "app/action.h"

namespace veloran {

class Page;

// "+" marks a topic that can still be opened from here, "_" one on the route
// to the current page.
enum class Marker { Open, OnRoute };
enum class CaptionSide { Right, Left };

struct TopicButtonSpec {
    QPoint box;  // top-left of the 17 x 17 box
    QString caption;
    QString subtitle;  // "> ..."; empty: none
    Marker marker = Marker::Open;
    CaptionSide side = CaptionSide::Right;
    // Where the caption stands: by default 25 px right of the box's left edge,
    // or ending 7 px before the box.
    std::optional<QPoint> captionAt;
    std::optional<QPoint> subtitleAt;  // by default 19 px below the caption
    // A subtitle too long for one line wraps in a box of this size at subtitleAt.
    QSize subtitleWrap;
    std::optional<Action> onClick;     // none: the current page's entry, dead
    // By default it covers box, caption and subtitle, from 8 px above the box.
    std::optional<QRect> clickArea;
};

// A topic: the small box with its marker, the caption, the optional subtitle
// and a click area over them all.
void topicButton(Page& page, const TopicButtonSpec& spec);

// Where the default click area of a topic button lies, given the boxes its
// caption and subtitle ended up in.
QRect topicClickArea(QPoint box, QRect caption, QRect subtitle);

} // namespace veloran
