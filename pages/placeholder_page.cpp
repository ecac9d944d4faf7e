/*
 * Creates a bare page for a number and picks the chrome by its kind; a page of another kind gets
 * none.
 */
#include "pages/page_factories.h"

#include "app/page.h"
#include "ui/chrome.h"

namespace veloran {

std::unique_ptr<Page> createPlaceholderPage(int number, Program& program)
{
    auto page = std::make_unique<Page>(number, &program);
    if (page->kind() == PageKind::Content)
        contentChrome(*page);
    else if (page->kind() == PageKind::Concept)
        conceptChrome(*page);
    return page;
}

} // namespace veloran
