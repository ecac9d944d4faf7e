/*
 * Holds the table that links page numbers to their kinds and to the functions that build the
 * pages, and hands it out as one PageCatalogue. The functions are instances of a single template,
 * so they differ only in the page type given to it. The table itself creates no page; a page comes
 * into being when a row's function is called with a Program. Rows are not sorted by number: the
 * second row holds page 50, so a number can't serve as an index.
 */
#include "pages/catalogue.h"

#include "pages/audio/audio_pages.h"
#include "pages/front/front_pages.h"
#include "pages/index/index_pages.h"
#include "pages/physics/physics_pages.h"
#include "pages/quiz/quiz_pages.h"
#include "pages/video/video_pages.h"

namespace veloran {

namespace {

// Gives the page types one common signature: make<Form050> takes a Program and returns a
// std::unique_ptr<Page>, so instances for different types fit the same column of the table. P must
// derive from Page and be constructible from a Program&, or its row fails to compile.
template <class P>
std::unique_ptr<Page> make(Program& program)
{
    // The pointer to P converts to a pointer to Page on return, and the caller owns the page.
    // Destroying it through that pointer relies on Page having a virtual destructor.
    return std::make_unique<P>(program);
}

using enum PageKind;

// Every page, in the order start-up builds them, and so reads their pictures
// and reports their errors. A new page is one file and one row here.
constexpr CatalogueRow rows[] = {
    {0, Intro, make<Form000>},
    {50, Content, make<Form050>},
    {20, Dialog, make<Form020>},
    {800, Content, make<Form800>},
    {5, Content, make<Form005>},
    {308, Content, make<Form308>},
    {21, Content, make<Form021>},
    {101, Content, make<Form101>},
    {206, Content, make<Form206>},
    {109, Content, make<Form109>},
    {508, Concept, make<Form508>},
    {312, Content, make<Form312>},
    {310, Content, make<Form310>},
    {306, Content, make<Form306>},
    {307, Content, make<Form307>},
    {305, Content, make<Form305>},
    {314, Content, make<Form314>},
    {309, Content, make<Form309>},
    {354, Content, make<Form354>},
    {311, Content, make<Form311>},
    {313, Content, make<Form313>},
    {890, Content, make<Form890>},
    {302, Content, make<Form302>},
    {303, Content, make<Form303>},
    {103, Content, make<Form103>},
    {154, Content, make<Form154>},
    {105, Content, make<Form105>},
    {102, Content, make<Form102>},
    {104, Content, make<Form104>},
    {151, Content, make<Form151>},
    {304, Content, make<Form304>},
    {350, Content, make<Form350>},
    {106, Content, make<Form106>},
    {107, Content, make<Form107>},
    {108, Content, make<Form108>},
    {152, Content, make<Form152>},
    {153, Content, make<Form153>},
    {351, Content, make<Form351>},
    {352, Content, make<Form352>},
    {353, Content, make<Form353>},
    {501, Concept, make<Form501>},
    {513, Concept, make<Form513>},
    {150, Content, make<Form150>},
    {200, Content, make<Form200>},
    {201, Content, make<Form201>},
    {202, Content, make<Form202>},
    {203, Content, make<Form203>},
    {204, Content, make<Form204>},
    {205, Content, make<Form205>},
    {802, Content, make<Form802>},
    {899, Dialog, make<Form899>},
    {808, Content, make<Form808>},
    {301, Content, make<Form301>},
    {900, Dialog, make<Form900>},
    {503, Concept, make<Form503>},
    {507, Concept, make<Form507>},
    {504, Concept, make<Form504>},
    {506, Concept, make<Form506>},
    {505, Concept, make<Form505>},
    {520, Concept, make<Form520>},
    {510, Concept, make<Form510>},
    {511, Concept, make<Form511>},
    {512, Concept, make<Form512>},
    {502, Concept, make<Form502>},
    {801, Content, make<Form801>},
    {803, Content, make<Form803>},
    {804, Content, make<Form804>},
    {805, Content, make<Form805>},
    {806, Content, make<Form806>},
    {810, Content, make<Form810>},
    {807, Content, make<Form807>},
    {815, Content, make<Form815>},
    {809, Content, make<Form809>},
    {811, Content, make<Form811>},
    {812, Content, make<Form812>},
    {813, Content, make<Form813>},
    {818, Content, make<Form818>},
    {814, Content, make<Form814>},
    {816, Content, make<Form816>},
    {819, Content, make<Form819>},
    {817, Content, make<Form817>},
    {2, Content, make<Form002>},
    {22, Content, make<Form022>},
    {6, Content, make<Form006>},
    {4, Content, make<Form004>},
    {10, Content, make<Form010>},
    {3, Content, make<Form003>},
};

} // namespace

// The array has static storage, so it outlives the call and can be read for the whole run. Its
// length follows from the rows, so adding one needs no count changed here.
PageCatalogue pageCatalogue()
{
    return rows;
}

} // namespace veloran
