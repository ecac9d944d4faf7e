#include "pages/page_factories.h"

namespace veloran {

PageFactories audioPages()
{
    return {};
}

} // namespace veloran
