/*
 * Lists the front pages by number, each with the factory for its form; forms such as Form005 pass
 * the same number to Page.
 */
#include "pages/front/front_pages.h"
#include "pages/page_factories.h"

namespace veloran {

PageFactories frontPages()
{
    return {
        {0, make<Form000>},
        {2, make<Form002>},
        {3, make<Form003>},
        {4, make<Form004>},
        {5, make<Form005>},
        {6, make<Form006>},
        {10, make<Form010>},
        {20, make<Form020>},
        {21, make<Form021>},
        {22, make<Form022>},
    };
}

} // namespace veloran
