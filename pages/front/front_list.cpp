#include "pages/front/front_pages.h"
#include "pages/page_factories.h"

namespace veloran {

PageFactories frontPages()
{
    return {
        {0, make<Form000>},
        {20, make<Form020>},
    };
}

} // namespace veloran
