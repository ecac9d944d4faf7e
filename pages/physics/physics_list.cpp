/*
 * Lists the factory for each physics page under its page number; the key must equal the number the
 * form passes to Page, as with 513.
 */
#include "pages/page_factories.h"
#include "pages/physics/physics_pages.h"

namespace veloran {

PageFactories physicsPages()
{
    return {
        {501, make<Form501>}, {502, make<Form502>}, {503, make<Form503>}, {504, make<Form504>},
        {505, make<Form505>}, {506, make<Form506>}, {507, make<Form507>}, {508, make<Form508>},
        {510, make<Form510>}, {511, make<Form511>}, {512, make<Form512>}, {513, make<Form513>},
        {520, make<Form520>},
    };
}

} // namespace veloran
