#include "pages/page_factories.h"
#include "pages/physics/physics_pages.h"

namespace veloran {

PageFactories physicsPages()
{
    return {
        {501, make<Form501>}, {502, make<Form502>}, {503, make<Form503>}, {504, make<Form504>},
        {505, make<Form505>}, {506, make<Form506>}, {507, make<Form507>}, {508, make<Form508>},
    };
}

} // namespace veloran
