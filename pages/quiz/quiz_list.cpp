#include "pages/page_factories.h"

namespace veloran {

PageFactories quizPages()
{
    return {};
}

} // namespace veloran
