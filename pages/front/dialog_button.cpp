#include "pages/front/dialog_button.h"

namespace veloran {

void dialogButtonCells(Page& page, const DialogButton& b)
{
    const QRect& c = b.whiteCell;
    shape(page, {.box = c});
    shape(page, {.box = {c.right() - 2, c.y(), 2, c.height()}, .outline = colors::white});
    band(page, {c.right(), c.y(), b.blackWidth, c.height()}, colors::black);
}

void dialogButtonWord(Page& page, const DialogButton& b)
{
    text(page, {.at = b.wordAt, .caption = b.word, .font = arial(-15, colors::white, true)});
}

} // namespace veloran
