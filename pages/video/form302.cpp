/*
 * Lays out page 302 in two halves. On the left a trunk line with side branches links eight
 * buttons, one for each kind of display, and each kind also has a photo with an arrow pointing to
 * its button. On the right propertyColumn stacks three sections of boxed definitions. Positions
 * are absolute page pixels throughout, so a button, its connector, its click area and its photo's
 * arrow have to be moved together.
 */
#include "pages/video/video_pages.h"

#include "pages/video/video_body.h"

namespace veloran {

using artwork::Direction;

namespace {

// The column on the right: how displays give light, what describes them and
// how much they show.
void propertyColumn(Page& page)
{
    // The column keeps a fixed rhythm: the first box starts 32 px below its section's heading (106
    // to 138), boxes are 16 px apart (138 + 30 = 168, then 184), and the next heading follows 32
    // px after the last box (184 + 46 = 230, then 262). Each text box starts 7 px in and 7 px down
    // from its frame.
    propertySection(page, {.at = {683, 106}, .caption = QStringLiteral("OPTICKÉ VLASTNOSTI"), .boxes = {
        {.box = {683, 138, 321, 30}, .caption = QStringLiteral("AKTIVNÍ"), .markup = uR"(
            zobrazovací systémy samy vyzařují světlo.)", .textBox = QRect(690, 145, 303, 21)},
        {.box = {683, 184, 321, 46}, .caption = QStringLiteral("PASIVNÍ"), .markup = uR"(
            zobrazovací systémy, které potřebují
            vnější světlo (osvětlení, podsvícení).)", .textBox = QRect(690, 191, 303, 39)},
    }, .ruleTop = 109});
    // Box heights follow the number of text lines, about 16 px for each: 47 for two lines, 62 for
    // three and 79 for four. A longer text needs a taller box, and everything below it in the
    // column then moves down.
    propertySection(page, {.at = {683, 262}, .caption = QStringLiteral("CHARAKTERISTICKÉ VLASTNOSTI"), .boxes = {
        {.box = {683, 294, 321, 79}, .caption = QStringLiteral("VIDITELNOST"), .markup = uR"(
            posuzuje, jak snadno a správně lze
            zobrazenou informaci přečíst. Ovlivňuje
            ji jas, kontrast a barva zobrazení
            i okolní osvětlení.)", .textBox = QRect(690, 301, 307, 71)},
        {.box = {683, 389, 321, 62}, .caption = QStringLiteral("VLASTNÍ SPOTŘEBA"), .markup = uR"(
            posuzuje napájecí napětí, proud a příkon,
            které jsou potřeba k vytvoření jednoho
            celého obrazu (symbolu).)", .textBox = QRect(690, 396, 307, 53)},
        {.box = {683, 467, 321, 47}, .caption = QStringLiteral("RYCHLOST ODEZVY"), .markup = uR"(
            je doba, za kterou se obrazový bod
            (symbol) zobrazí a opět zmizí.)", .textBox = QRect(690, 474, 307, 38)},
    }, .ruleTop = 268});
    // The last box ends at y = 640 + 62 = 702, the bottom of the column.
    propertySection(page, {.at = {683, 546}, .caption = QStringLiteral("HUSTOTA ZOBRAZOVANÉ INFORMACE"), .boxes = {
        {.box = {683, 578, 321, 46}, .caption = QStringLiteral("MALÁ"), .markup = uR"(
            zobrazovací prvky s malou hustotou
            informace (např. LED displej).)", .textBox = QRect(690, 585, 307, 38)},
        {.box = {683, 640, 321, 62}, .caption = QStringLiteral("ROZMĚRNÁ"), .markup = uR"(
            zobrazovací prvky s velkou hustotou
            informace (např. LCD displej nebo
            vakuová obrazovka).)", .textBox = QRect(690, 647, 307, 53)},
    }, .ruleTop = 551});
}

} // namespace

// The display elements: what they are, what describes them, and the way to
// their eight kinds.
Form302::Form302(Program& program)
    : Page(302, &program)
{
    contentChrome(*this, branchPageChrome());

    connector(*this, {179, 81, 17, 43});
    // The opening text fills y = 131 to 183, so the line from the path stops at 81 + 43 = 124 and
    // the trunk starts again at 184. It runs down to 671, into the LCD button at 662, which
    // therefore needs no side branch.
    connectorDown(*this, {183, 184}, 671);
    // Six branches serve the other seven buttons, because the one at y = 310 crosses the trunk and
    // joins the buttons at x = 113 and 258. Each branch runs a little way into its button's box,
    // for example 188 + 222 = 410 against a button at 400, so line and button meet without a gap.
    for (QRect side : {QRect(188, 233, 222, 17), QRect(120, 310, 141, 17), QRect(132, 467, 65, 17),
                       QRect(193, 454, 77, 17), QRect(132, 625, 61, 17), QRect(184, 590, 218, 17)})
        connector(*this, side);

    contentPath(*this, {.entries = {videoRootEntry(), displaysEntry()}});

    textPicture(*this, {.box = {20, 131, 464, 52}, .markup = uR"(
        \drop{Z}obrazovací prvky jsou *elektrooptické měniče*
        (stejně jako jsou \at{136}[elektroakustické měniče] v audiotechnice), které
        převádějí elektrické signály na obrazové, vnímané lidským okem.)"});
    // The link has its own box laid over the words in the text picture above; it does not follow
    // them, so a change to that text's wording or position means placing it again.
    activeLink(*this, {.box = {154, 148, 156, 16}, .word = QStringLiteral("elektroakustické měniče"), .target = 150});

    propertyColumn(*this);

    // A photo that stands above its button has the arrow in a lower corner, 16 px up from the
    // bottom edge: 105 + 113 = 218, less 16, is 202.
    thumbnail(*this, {.box = {504, 105, 161, 113}, .path = QStringLiteral("data\\video004.jpg"), .arrow = {505, 202},
                      .direction = Direction::DownLeft});
    thumbnail(*this, {.box = {20, 198, 145, 97}, .path = QStringLiteral("data\\video005.jpg"), .arrow = {149, 279},
                      .direction = Direction::DownLeft});
    // A photo to the right of its button has the arrow 1 px inside its left edge, level with the
    // button: y = 311 for the button at 310.
    thumbnail(*this, {.box = {421, 271, 161, 113}, .path = QStringLiteral("data\\video006.jpg"), .autoSize = true,
                      .arrow = {422, 311}, .direction = Direction::Left});
    thumbnail(*this, {.box = {20, 355, 145, 97}, .path = QStringLiteral("data\\video007.jpg"), .arrow = {149, 436},
                      .direction = Direction::DownLeft});
    thumbnail(*this, {.box = {377, 417, 161, 113}, .path = QStringLiteral("data\\video008.jpg"), .arrow = {378, 455},
                      .direction = Direction::Left});
    thumbnail(*this, {.box = {534, 551, 113, 161}, .path = QStringLiteral("data\\video009.jpg"), .arrow = {535, 591},
                      .direction = Direction::Left});
    thumbnail(*this, {.box = {20, 513, 145, 97}, .path = QStringLiteral("data\\video010.jpg"), .arrow = {149, 594},
                      .direction = Direction::DownLeft});
    thumbnail(*this, {.box = {222, 651, 145, 97}, .path = QStringLiteral("data\\video011.jpg"), .arrow = {223, 685},
                      .direction = Direction::Left});

    // The spec is taken by value, so each call fills in its own copy with the page to show before
    // the button is built from it.
    const auto kind = [this](TopicButtonSpec spec, int target) {
        spec.onClick = Action::show(target);
        topicButton(*this, spec);
    };
    kind({.box = {400, 233}, .caption = QStringLiteral("SEGMENTOVÉ"), .captionAt = QPoint(423, 233),
          .clickArea = QRect(400, 225, 137, 33)}, 303);
    // With the caption on the left, the click area starts before the caption at x = 29 and runs to
    // 22 + 108 = 130, past the button's own left edge at 113.
    kind({.box = {113, 310}, .caption = QStringLiteral("MATICOVÉ"), .side = CaptionSide::Left,
          .captionAt = QPoint(29, 310), .clickArea = QRect(22, 302, 108, 33)}, 304);
    // The subtitle's box is a little wider than the "> CATHODE-RAY" line, so
    // that it breaks before "> CRT" and nothing is cut off.
    kind({.box = {258, 310}, .caption = QStringLiteral("ELEKTRONKOVÉ"), .subtitle = QStringLiteral("> CATHODE-RAY > CRT"),
          .captionAt = QPoint(281, 309), .subtitleAt = QPoint(283, 328), .subtitleWrap = {92, 29},
          .clickArea = QRect(258, 302, 156, 54)}, 305);
    kind({.box = {123, 467}, .caption = QStringLiteral("MOZAIKOVÉ"), .side = CaptionSide::Left,
          .captionAt = QPoint(29, 467), .clickArea = QRect(22, 459, 118, 33)}, 314);
    kind({.box = {258, 454}, .caption = QStringLiteral("PLASMOVÉ"), .subtitle = QStringLiteral("> PLASMA"),
          .captionAt = QPoint(281, 453), .subtitleAt = QPoint(282, 472), .subtitleWrap = {91, 22},
          .clickArea = QRect(258, 446, 111, 40)}, 311);
    kind({.box = {123, 625}, .caption = QStringLiteral("PROJEKČNÍ"), .side = CaptionSide::Left,
          .captionAt = QPoint(29, 625), .clickArea = QRect(23, 617, 117, 33)}, 313);
    kind({.box = {392, 590}, .caption = QStringLiteral("PROJEKTORY"), .subtitle = QStringLiteral("> DATA PROJECTOR"),
          .captionAt = QPoint(415, 590), .subtitleAt = QPoint(416, 609), .subtitleWrap = {111, 20},
          .clickArea = QRect(392, 582, 136, 41)}, 312);
    // Here the caption and subtitle stand below the button, so the click area begins at the
    // button's top, 662, and reaches down to 718 to take in the two-line subtitle at 703.
    kind({.box = {183, 662}, .caption = QStringLiteral("LCD"), .subtitle = QStringLiteral("> LIQUID CRYSTAL DISPLAY"),
          .captionAt = QPoint(176, 684), .subtitleAt = QPoint(68, 703), .subtitleWrap = {151, 29},
          .clickArea = QRect(65, 662, 150, 56)}, 309);
}

} // namespace veloran
