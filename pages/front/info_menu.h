#pragma once

#include <QString>

#include "pages/builders.h"

namespace veloran {

// The four entries of the row of buttons at the foot of the information pages.
enum class InfoEntry { None, Controls, Introduction, Literature, Author };

// The row of buttons that joins the information pages. The entry that leads
// to the page itself is greyed and dead; `None` leaves all four working.
void infoMenu(Page& page, InfoEntry ownEntry);

// The green title bar under the header with the "i" of the about section.
void infoTitleBar(Page& page, const QString& title);

// A black bar naming a box at its top-left corner; the caption ends in a
// blank so it does not touch the right edge.
void nameBar(Page& page, QRect box, const QString& caption);

// A rounded panel without outline.
void panel(Page& page, QRect box, QColor fill);

} // namespace veloran
