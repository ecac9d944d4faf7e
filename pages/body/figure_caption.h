#pragma once

#include <QPoint>
#include <QString>

namespace veloran {

class Page;

// "Obr. ..." under a figure, after a small square 17 px to its left; `at` is
// the caption's own place.
void figureCaption(Page& page, QPoint at, const QString& caption);

} // namespace veloran
