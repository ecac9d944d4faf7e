#include "pages/page_factories.h"
#include "pages/video/video_pages.h"

namespace veloran {

PageFactories videoPages()
{
    return {
        {301, make<Form301>}, {302, make<Form302>}, {303, make<Form303>}, {304, make<Form304>}, {305, make<Form305>},
        {306, make<Form306>}, {307, make<Form307>}, {308, make<Form308>}, {314, make<Form314>},
    };
}

} // namespace veloran
