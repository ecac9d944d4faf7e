/*
 * Sets the order in which the pages are created and builds a single page from its number through
 * the factory table.
 */
#include "app/registry.h"

#include <map>

#include "app/page.h"
#include "pages/page_factories.h"

namespace veloran {

const std::vector<int>& creationOrder()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<int> order = {
        0,   50,  20,  800, 5,   308, 21,  101, 206, 109, 508, 312, 310, 306, 307, 305, 314, 309,
        354, 311, 313, 890, 302, 303, 103, 154, 105, 102, 104, 151, 304, 350, 106, 107, 108, 152,
        153, 351, 352, 353, 501, 513, 150, 200, 201, 202, 203, 204, 205, 802, 899, 808, 301, 900,
        503, 507, 504, 506, 505, 520, 510, 511, 512, 502, 801, 803, 804, 805, 806, 810, 807, 815,
        809, 811, 812, 813, 818, 814, 816, 819, 817, 2,   22,  6,   4,   10,  3,
    };
    return order;
}

std::unique_ptr<Page> createPage(int number, Program& program)
{
    // The first factory with the number wins; a number without one gets a placeholder page.
    for (const PageFactory& factory : pageFactories())
        if (factory.number == number)
            return factory.create(program);
    return createPlaceholderPage(number, program);
}

} // namespace veloran
