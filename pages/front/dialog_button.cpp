/*
 * Draws a dialog button in two steps, cells first and word later, so that a page can add other
 * elements in between; both steps take their geometry from the same DialogButton.
 */
#include "pages/front/dialog_button.h"

#include "drawing/label_layout.h"

namespace veloran {

void dialogButtonCells(Page& page, const DialogButton& b)
{
    // QRect::right() is x + width - 1: a cell at 373, 40 wide, gives 412. The separator takes 410
    // and 411, and the black cell starts on the outline's last column.
    const QRect& c = b.whiteCell;
    shape(page, {.box = c});
    shape(page, {.box = {c.right() - 2, c.y(), 2, c.height()}, .outline = colors::white});
    band(page, {c.right(), c.y(), b.blackWidth, c.height()}, colors::black);
}

void dialogButtonWord(Page& page, const DialogButton& b, bool enabled)
{
    // For the 51-pixel cell: 412 + 51 - 2 - 419 = 42, so the word may fill 419 to 460 and leaves
    // 461 and 462 black.
    const int room = b.whiteCell.right() + b.blackWidth - 2 - b.wordAt.x();
    Label& word = text(page, {.at = b.wordAt, .caption = b.word, .font = arial(-15, colors::white, true),
                              .enabled = enabled});
    // Measured when the page is first looked into: only a word too wide loses its autosize.
    page.whenMeasured([&page, &word, room] {
        if (word.box.width() > room) {
            word.autoSize = false;
            word.box.setWidth(room);
            layoutLabel(word, page.font);
        }
    });
}

} // namespace veloran
