#pragma once

#include <QRect>
#include <QString>

#include <vector>

#include "app/element.h"

namespace veloran::testing {

// A highlight shape that does not lie exactly over the word it names.
struct HighlightFault {
    QString page;
    QString shape;
    QString word;
    QRect highlight;
    QRect wordBox;  // in page coordinates; null when the word was not found
    QString problem;
};

QString describe(const HighlightFault& fault);

// Checks every highlight shape of an element list (a masked fill without
// outline) that lies over a text picture drawn by an image listed before it,
// for what a reader sees: it names a word tagged in that picture; the word's
// ink lies inside it, give or take `slack` pixels at either end, never above
// or below it, and inside the image; the word spans it up to `ends` pixels at
// either end; and no ink of another word shows on it. Scroll box contents are
// checked in their own coordinates.
std::vector<HighlightFault> checkHighlights(const QString& page, const ElementList& elements, int slack = 2,
                                            int ends = 4);

} // namespace veloran::testing
