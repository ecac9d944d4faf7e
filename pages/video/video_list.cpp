#include "pages/page_factories.h"

namespace veloran {

PageFactories videoPages()
{
    return {};
}

} // namespace veloran
