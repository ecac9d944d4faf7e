#include "pages/front/front_pages.h"

#include "pages/front/main_menu.h"

namespace veloran {

// The main menu every main-menu button of the chrome leads to.
Form010::Form010(Program& program)
    : Page(10, &program)
{
    mainMenu(*this, QStringLiteral("HLAVNÍ MENU"), false);
}

} // namespace veloran
