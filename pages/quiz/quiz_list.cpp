/*
 * Pairs each quiz page number with the function that builds its page.
 */
#include "pages/page_factories.h"
#include "pages/quiz/quiz_pages.h"

namespace veloran {

PageFactories quizPages()
{
    // Each number must equal the one its class passes to the base, as Form813 passes 813, or the
    // page would be found under a different number than it reports.
    return {
        {800, make<Form800>}, {801, make<Form801>}, {802, make<Form802>}, {803, make<Form803>},
        {804, make<Form804>}, {805, make<Form805>}, {806, make<Form806>}, {807, make<Form807>},
        {808, make<Form808>}, {809, make<Form809>}, {810, make<Form810>}, {811, make<Form811>},
        {812, make<Form812>}, {813, make<Form813>}, {814, make<Form814>}, {815, make<Form815>},
        {816, make<Form816>}, {817, make<Form817>}, {818, make<Form818>}, {819, make<Form819>},
        {890, make<Form890>}, {899, make<Form899>}, {900, make<Form900>},
    };
}

} // namespace veloran
