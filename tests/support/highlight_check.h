#pragma once

#include <QRect>
#include <QString>

#include <vector>

#include "ui/element.h"

namespace veloran::testing {

// A highlight shape that does not lie over the word it names.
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
// outline) that lies over a text picture drawn by an image listed before it:
// it must name a word tagged in that picture, and the word's ink must lie
// inside it, give or take `slack` pixels, and inside the image. Scroll box
// contents are checked in their own coordinates.
std::vector<HighlightFault> checkHighlights(const QString& page, const ElementList& elements, int slack = 2);

} // namespace veloran::testing
