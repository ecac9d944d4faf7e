#pragma once

#include <QRect>

#include <functional>

#include "pages/builders.h"

namespace veloran {

// The buttons of the intro page and the exit dialog: a white cell with a black
// outline holding a glyph, a 2-pixel white separator, and a black cell with the
// button's word in white bold. Only the drawing: the click area comes last.
struct DialogButton {
    QRect whiteCell;
    int blackWidth;
    QPoint wordAt;
    QString word;
};

void dialogButtonCells(Page& page, const DialogButton& button);
// The word keeps two pixels of black after it: where our bold face sets it
// wider than the cell allows, it is set a little narrower.
void dialogButtonWord(Page& page, const DialogButton& button, bool enabled = true);

} // namespace veloran
