#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include "drawing/colors.h"

namespace veloran {

class Page;

// "Obr. ..." under a figure, after a small square 17 px to its left; `at` is
// the caption's own place. White captions stand over a dark part of a photo.
void figureCaption(Page& page, QPoint at, const QString& caption, QColor colour = colors::windowText);

// A caption too long for one line goes on in lines 16 px apart below its
// "Obr.": from `at` on, or, with `rightEdge`, ending there.
void figureCaptionLines(Page& page, QPoint at, const QStringList& lines, QColor colour = colors::windowText);
void figureCaptionLinesEndingAt(Page& page, int rightEdge, int top, const QStringList& lines);
// The same words wrapped within a box of their own.
void figureCaptionWrapped(Page& page, QRect box, const QString& words);

} // namespace veloran
