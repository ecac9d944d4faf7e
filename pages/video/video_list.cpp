#include "pages/page_factories.h"
#include "pages/video/video_pages.h"

namespace veloran {

PageFactories videoPages()
{
    return {
        {309, make<Form309>}, {310, make<Form310>}, {311, make<Form311>}, {312, make<Form312>}, {313, make<Form313>},
        {350, make<Form350>}, {351, make<Form351>}, {352, make<Form352>}, {353, make<Form353>}, {354, make<Form354>},
    };
}

} // namespace veloran
