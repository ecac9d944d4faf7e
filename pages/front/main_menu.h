#pragma once

#include <QString>

namespace veloran {

class Page;

// The main menu, as both the welcome menu and the plain one show it: two
// panels that open the audio and video branches, each joined to a framed
// picture, under a blue title bar with the given heading. The welcome menu
// cannot go back to the intro page beneath it.
void mainMenu(Page& page, const QString& heading, bool welcome);

} // namespace veloran
