/*
 * Draws page 200 as a map: a panel and a column of definitions at the top, and four topics hung on
 * a vertical trunk below. The constructor lays the connectors first and then covers their ends
 * with the blocks and buttons, so the edges of those blocks fix where the connectors start and
 * stop. Two local functions fill the definition blocks. Three of the topics open a page; the
 * fourth has no action.
 */
#include "pages/audio/audio_pages.h"

#include "pages/audio/audio_path.h"
#include "pages/body/body.h"

namespace veloran {

using artwork::Direction;

namespace {

// The left panel: the two ways a recorded signal is processed.
void processingPanel(Page& page)
{
    // The width is passed because this panel is 354 px wide. The bar in the other column leaves it
    // out, above boxes of 321 px.
    sectionBar(page, {20, 201}, QStringLiteral("ZPRACOVÁNÍ SIGNÁLU"), 354);
    propertyBox(page, {.box = {20, 233, 354, 48}, .caption = QStringLiteral("ANALOGOVÉ"), .markup = uR"(
        zpracovává spojitý signál, který nabývá plynule
        se měnících hodnot, například elektrické kmity.)"});
    propertyBox(page, {.box = {20, 297, 354, 48}, .caption = QStringLiteral("DIGITÁLNÍ"), .markup = uR"(
        zpracovává nespojitý signál, jehož hodnoty se mění
        skokem a představují logické hodnoty 0 a 1.)"});
    // The right edge line follows from the boxes: x is 20 + 354 - 1 = 373, and 201 + 144 = 345 is
    // the bottom of the second box. Change it along with them.
    line(page, {373, 201, 1, 144}, colors::black);
}

// The right-hand column: the three ways of recording.
void recordingColumn(Page& page)
{
    sectionBar(page, {683, 106}, QStringLiteral("ZPŮSOB ZÁZNAMU"));
    propertyBox(page, {.box = {683, 138, 321, 31}, .caption = QStringLiteral("MECHANICKÝ"),
                       .labels = {QStringLiteral("dotykový, založen na mechanických kmitech")}});
    // This label is too long for one line, so wrapping is switched on and the box is 50 px high,
    // against 31 and 32 for its neighbours.
    propertyBox(page, {.box = {683, 185, 321, 50}, .caption = QStringLiteral("MAGNETICKÝ"),
                       .labels = {QStringLiteral("dotykový, založen na magnetických principech feromagnetické látky a cívky")},
                       .wrapLabel = true});
    propertyBox(page, {.box = {683, 251, 321, 32}, .caption = QStringLiteral("OPTICKÝ"),
                       .labels = {QStringLiteral("bezdotykový, jehož základem je odraz světla")}});
    line(page, {1003, 106, 1, 177}, colors::black);
}

} // namespace

// Recording and reading of sound: what recording is, analogue and digital
// processing, the ways of recording, and the way to the media.
Form200::Form200(Program& program)
    : Page(200, &program)
{
    contentChrome(*this, branchPageChrome());

    connectorDown(*this, {180, 86}, 123);
    connectorAcross(*this, {197, 106}, 683);
    // Leaves the panel at its right edge, 20 + 354 = 374, and runs on to 467 so that it covers the
    // top of the trunk, which starts at 450.
    connectorAcross(*this, {374, 201}, 467);
    // The branches to the left end at the trunk's left side, 450, and those to the right start
    // from 467. Moving the trunk therefore means changing five horizontal connectors, the one
    // above included.
    connectorDown(*this, {450, 218}, 718);
    connectorAcross(*this, {374, 518}, 450);
    connectorAcross(*this, {406, 710}, 450);
    connectorAcross(*this, {467, 394}, 544);
    connectorAcross(*this, {467, 650}, 576);

    contentPath(*this, {.entries = {audioRootEntry(), mediaEntry()}});

    textPicture(*this, {.box = {20, 131, 652, 54}, .markup = uR"(
        \drop{Z}áznam zvuku je proces, při kterém se zvukový signál zaznamenává na vhodný nosič,
        *záznamové médium*. Při pozdějším snímání (přehrávání) záznamu dostaneme zpět
        zvukový signál, který byl zaznamenán.)"});

    processingPanel(*this);
    recordingColumn(*this);

    // The photos are not in the order of the buttons. This one belongs to the tape topic at 710,
    // the next to the disc topic at 650 and the third to the record topic at 518.
    thumbnail(*this, {.box = {173, 570, 161, 113}, .path = QStringLiteral("data\\audio066.jpg"), .arrow = {318, 664}});
    thumbnail(*this, {.box = {576, 518, 161, 113}, .path = QStringLiteral("data\\audio067.jpg"), .arrow = {577, 612}});
    thumbnail(*this, {.box = {141, 386, 161, 113}, .path = QStringLiteral("data\\audio068.jpg"), .arrow = {286, 480}});
    // An upright photo beside its topic rather than above it, so the arrow sits halfway down the
    // left edge and points left.
    thumbnail(*this, {.box = {803, 314, 113, 161}, .path = QStringLiteral("data\\audio075.jpg"), .arrow = {804, 387},
                      .direction = Direction::Left});

    // The click area ends at 39 + 335 = 374, the right edge of the button and the start of its
    // connector.
    topicButton(*this, {.box = {357, 518}, .caption = QStringLiteral("GRAMOFONOVÝ, GRAMOFONOVÉ DESKY"),
                        .side = CaptionSide::Left, .captionAt = QPoint(40, 518), .onClick = Action::show(201),
                        .clickArea = QRect(39, 510, 335, 33)});
    topicButton(*this, {.box = {389, 710}, .caption = QStringLiteral("MAGNETOFONOVÝ, MAGNETOFONOVÉ PÁSKY"),
                        .side = CaptionSide::Left, .captionAt = QPoint(34, 710), .onClick = Action::show(202),
                        .clickArea = QRect(32, 702, 374, 33)});
    // The subtitle adds a second line, so the click area is 41 px high instead of 33. It ends at
    // 792, short of the photo at 803.
    topicButton(*this, {.box = {544, 394}, .caption = QStringLiteral("OPTICKÝ, KOMPAKTNÍ DISKY"),
                        .subtitle = QStringLiteral("> OPTICAL, COMPACT DISC"), .captionAt = QPoint(568, 393),
                        .onClick = Action::show(203), .clickArea = QRect(544, 386, 248, 41)});
    // No page describes the MiniDisc yet: its topic stays closed.
    topicButton(*this, {.box = {576, 650}, .caption = QStringLiteral("MAGNETO-OPICKÝ, MINIDISKY"),
                        .subtitle = QStringLiteral("> MAGNETO-OPTICAL, MINIDISC"), .marker = Marker::OnRoute,
                        .captionAt = QPoint(600, 650)});
}

} // namespace veloran
