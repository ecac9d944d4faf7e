#pragma once

#include <QRect>
#include <QString>

#include <optional>

#include "app/action.h"

namespace veloran {

class Page;
class Shape;

struct ActiveLinkSpec {
    QRect box;     // laid exactly over the word, 16 px high
    QString word;  // the tag of the word in the text picture below
    int target = -1;
    // Instead of showing the target on any button press (concept windows switch).
    std::optional<Action> action;
};

// Pink ground under one or two words that open another page on any mouse
// button press; listed after its text picture, so the words stay black.
Shape& activeLink(Page& page, const ActiveLinkSpec& spec);

struct GlossaryLabelSpec {
    QRect box;
    QString word;
    QString hint;  // "> ..."
};

// Green ground under a term that explains it in a tooltip and does nothing else.
Shape& glossaryLabel(Page& page, const GlossaryLabelSpec& spec);

} // namespace veloran
