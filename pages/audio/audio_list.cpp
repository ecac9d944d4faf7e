#include "pages/audio/audio_pages.h"
#include "pages/page_factories.h"

namespace veloran {

PageFactories audioPages()
{
    return {
        {101, make<Form101>}, {102, make<Form102>}, {103, make<Form103>}, {104, make<Form104>}, {105, make<Form105>},
        {106, make<Form106>}, {107, make<Form107>}, {108, make<Form108>}, {109, make<Form109>},
    };
}

} // namespace veloran
