#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

#include "app/element.h"
#include "pages/body/body_text.h"

namespace veloran {

class Page;

// The head of a panel (its band or bar) and what the grey-outlined box under
// it holds: labels beginning "- ", or one text picture.
struct PanelSpec {
    QPoint at;  // top-left of the band
    int width = 321;
    QStringList items;
    std::optional<TextPictureSpec> text;
    int boxHeight = 0;  // 0: just tall enough for the items or the text
};

// The green band with a white "+" and the advantages under it.
void advantages(Page& page, const PanelSpec& spec);
// The red band with a white dash and the shortcomings under it.
void disadvantages(Page& page, const PanelSpec& spec);
// The dark-blue "POUŽITÍ" bar and the uses under it.
void useBar(Page& page, const PanelSpec& spec);

// A black bar with a white caption, centred unless told otherwise, heading a
// column of property boxes.
void sectionBar(Page& page, QPoint at, const QString& caption, int width = 321,
                Alignment alignment = Alignment::Center);

struct PropertyBoxSpec {
    QRect box;
    QString caption;  // "CITLIVOST": its text goes on with the box's text
    bool captionSpace = true;  // the caption ends with one space, as nearly all do
    std::optional<QPoint> captionAt;  // by default 12 px above the box's top
    QStringView markup;
    std::optional<QRect> textBox;  // by default 7 px inside the box
    TextStyle style;
    // Short facts are labels instead of a text picture, one a line, or one
    // label wrapped within the box.
    QStringList labels;
    bool wrapLabel = false;
};

// A grey-outlined box holding a text picture or labels, with its bold caption
// cutting the box's top edge.
void propertyBox(Page& page, const PropertyBoxSpec& spec);

} // namespace veloran
