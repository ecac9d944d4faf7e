/*
 * Maps page numbers to factories for the video pages. Links go by number, so a key has to match
 * the number the page's constructor passes to Page, as with 353 and 354.
 */
#include "pages/page_factories.h"
#include "pages/video/video_pages.h"

namespace veloran {

PageFactories videoPages()
{
    return {
        {301, make<Form301>}, {302, make<Form302>}, {303, make<Form303>}, {304, make<Form304>}, {305, make<Form305>},
        {306, make<Form306>}, {307, make<Form307>}, {308, make<Form308>}, {309, make<Form309>}, {310, make<Form310>},
        {311, make<Form311>}, {312, make<Form312>}, {313, make<Form313>}, {314, make<Form314>}, {350, make<Form350>},
        {351, make<Form351>}, {352, make<Form352>}, {353, make<Form353>}, {354, make<Form354>},
    };
}

} // namespace veloran
