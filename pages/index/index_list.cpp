#include "pages/page_factories.h"

namespace veloran {

PageFactories indexPages()
{
    return {};
}

} // namespace veloran
