#include "pages/front/front_pages.h"

#include "pages/front/controls_help.h"

namespace veloran {

// The controls help as the intro page opens it; its back button is disabled,
// so it never uncovers the intro page.
Form022::Form022(Program& program)
    : Page(22, &program)
{
    controlsHelp(*this, QStringLiteral("Vítejte v OVLÁDÁNÍ programu TAVARIN VELORAN: AUDIO A VIDEO TECHNIKA"), true);
}

} // namespace veloran
