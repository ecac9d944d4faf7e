/*
 * Registers the index page, Form050, under its page number 50.
 */
#include "pages/index/index_pages.h"
#include "pages/page_factories.h"

namespace veloran {

PageFactories indexPages()
{
    return {
        {50, make<Form050>},
    };
}

} // namespace veloran
