/*
 * Joins the lists of six page groups, in a fixed order, into one list built on the first call and
 * then returned by reference.
 */
#include "pages/page_factories.h"

namespace veloran {

const PageFactories& pageFactories()
{
    static const PageFactories all = [] {
        PageFactories list;
        for (PageFactories (*group)() : {frontPages, audioPages, videoPages, physicsPages, indexPages, quizPages}) {
            const PageFactories pages = group();
            list.insert(list.end(), pages.begin(), pages.end());
        }
        return list;
    }();
    return all;
}

} // namespace veloran
