#include "pages/page_factories.h"

#include "app/page.h"
#include "ui/chrome.h"

namespace veloran {

namespace {

bool wideExitBox(int n)
{
    return (n >= 102 && n <= 109) || (n >= 150 && n <= 154) || (n >= 200 && n <= 206) ||
           (n >= 302 && n <= 314) || (n >= 350 && n <= 354);
}

ContentChrome deviationsOf(int n)
{
    ContentChrome c;
    c.wideExitBox = wideExitBox(n);
    if (n == 2)
        c.info = disabledUnbound();
    if (n == 10 || n == 21) {
        c.logo = disabledButton();
        c.mainMenu = disabledButton();
        c.corner = disabledButton(Action::back());
    }
    if (n == 21)
        c.back = disabledButton();
    if (n == 22)
        c.back = disabledButton();
    if (n == 50)
        c.index = disabledUnbound();
    if (n == 101)
        c.corner = actingAs(Action::back());
    if (n == 800)
        c.quiz = disabledButton();
    if (n >= 801 && n <= 819) {
        c.quiz = disabledButton();
        c.back = disabledUnbound();
    }
    return c;
}

} // namespace

std::unique_ptr<Page> createPlaceholderPage(int number, Program& program)
{
    auto page = std::make_unique<Page>(number, &program);
    if (page->kind() == PageKind::Content)
        contentChrome(*page, deviationsOf(number));
    else if (page->kind() == PageKind::Concept)
        conceptChrome(*page);
    return page;
}

} // namespace veloran
