#include "pages/front/front_pages.h"

#include "pages/front/controls_help.h"

namespace veloran {

// The controls help as the info menu opens it.
Form003::Form003(Program& program)
    : Page(3, &program)
{
    controlsHelp(*this, QStringLiteral("OVLÁDÁNÍ"), false);
}

} // namespace veloran
