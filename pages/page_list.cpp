#include "pages/page_factories.h"

#include "pages/front/front_pages.h"

namespace veloran {

const std::vector<PageFactory>& pageFactories()
{
    static const std::vector<PageFactory> factories = {
        {0, make<Form000>},
        {20, make<Form020>},
    };
    return factories;
}

} // namespace veloran
