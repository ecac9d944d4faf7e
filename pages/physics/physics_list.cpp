#include "pages/page_factories.h"

namespace veloran {

PageFactories physicsPages()
{
    return {};
}

} // namespace veloran
