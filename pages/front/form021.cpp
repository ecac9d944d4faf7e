#include "pages/front/front_pages.h"

#include "pages/front/main_menu.h"

namespace veloran {

// The welcome main menu, opened once from the intro page; nothing leads back.
Form021::Form021(Program& program)
    : Page(21, &program)
{
    mainMenu(*this, QStringLiteral("Vítejte v HLAVNÍM MENU programu TAVARIN VELORAN: AUDIO A VIDEO TECHNIKA"), true);
}

} // namespace veloran
