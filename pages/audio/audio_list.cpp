/*
 * Ties each page number of the audio branch to the factory for its class.
 */
#include "pages/audio/audio_pages.h"
#include "pages/page_factories.h"

namespace veloran {

PageFactories audioPages()
{
    // Each key has to equal the number the class passes to Page, as 102 does in Form102, because
    // links name pages by number.
    return {
        {101, make<Form101>}, {102, make<Form102>}, {103, make<Form103>}, {104, make<Form104>}, {105, make<Form105>},
        {106, make<Form106>}, {107, make<Form107>}, {108, make<Form108>}, {109, make<Form109>},
        {150, make<Form150>}, {151, make<Form151>}, {152, make<Form152>}, {153, make<Form153>}, {154, make<Form154>},
        {200, make<Form200>}, {201, make<Form201>}, {202, make<Form202>}, {203, make<Form203>}, {204, make<Form204>},
        {205, make<Form205>}, {206, make<Form206>},
    };
}

} // namespace veloran
