#pragma once

#include <QString>

namespace veloran {

class Page;

// The controls help, as both the plain and the welcome version show it: the
// legend of the navigation buttons, the content path and the explanatory part
// with its two kinds of highlighted words.
void controlsHelp(Page& page, const QString& title, bool welcome);

} // namespace veloran
