/*
 * Lays out the page on microphones: an introduction with two links, a column of properties on the
 * right, and a tree of connectors that leads to seven topic buttons with pictures beside them. The
 * constructor places the chrome and connectors, then the path, the texts, the pictures and at last
 * the buttons. Everything stands at fixed page pixels, so connectors, pictures and click areas
 * meet only because their numbers agree. Moving one of them means moving its neighbours.
 */
#include "pages/audio/audio_pages.h"

#include "pages/audio/audio_path.h"
#include "pages/body/body.h"

namespace veloran {

using artwork::Direction;

namespace {

// The column on the right: how the sound acts on the membrane, and the
// properties that tell microphones apart.
void propertyColumn(Page& page)
{
    sectionBar(page, {683, 95}, QStringLiteral("ZPŮSOB PŘEMĚNY AKUSTICKÉHO SIGNÁLU"));
    propertyBox(page, {.box = {683, 127, 321, 45}, .caption = QStringLiteral("TLAKOVÉ"), .markup = uR"(
        dopadající akustický tlak působí pouze
        na jednu stranu membrány.)"});
    propertyBox(page, {.box = {683, 188, 321, 61}, .caption = QStringLiteral("GRADIENTNÍ"), .markup = uR"(
        akustický tlak působí na jednu stranu
        membrány a vhodným způsobem je přiváděn
        také na její druhou stranu.)"});
    // The column's right edge, one pixel wide: the boxes end at 683 + 321 = 1004, so it stands at
    // 1003. Its height runs from the bar's top to the end of the second box, 188 + 61 = 249 = 95 +
    // 154.
    line(page, {1003, 95, 1, 154}, colors::black);

    sectionBar(page, {683, 258}, QStringLiteral("CHARAKTERISTICKÉ VLASTNOSTI"));
    propertyBox(page, {.box = {683, 290, 321, 109}, .caption = QStringLiteral("CITLIVOST"), .markup = uR"(
        je dána poměrem výstupního napětí
        mikrofonu a akustického tlaku, který
        toto napětí vyvolal. Udává se ve V/Pa
        nebo v mV/Pa, případně v dB vztažených
        k 1 V/Pa. Citlivost mikrofonu závisí
        na kmitočtu.)"});
    // The caption has a place of its own here, 4 pixels below the end of the box above, 290 + 109
    // = 399. The other boxes leave it to the spec's default.
    propertyBox(page, {.box = {683, 416, 321, 128}, .caption = QStringLiteral("IMPEDANCE"), .captionAt = QPoint(683, 403),
                       .markup = uR"(
        je zdánlivý odpor mikrofonu pro střídavý
        proud, měřený na jeho výstupních svorkách.
        Je důležitá pro přizpůsobení mikrofonu
        k zesilovači. Závisí na kmitočtu, proto se
        obvykle udává pro kmitočet 1 kHz. Vstupní
        impedance zesilovače má být 5 až 10krát
        větší než impedance mikrofonu.)"});
    propertyBox(page, {.box = {683, 560, 321, 110}, .caption = QStringLiteral("KMITOČTOVÁ CHARAKTERISTIKA"), .markup = uR"(
        je závislost výstupního napětí na kmitočtu
        při stálém akustickém tlaku. V celém
        slyšitelném pásmu má být co nejméně
        zvlněná. Rozsah kmitočtů, v němž citlivost
        neklesne o více než 3 dB, se nazývá
        *kmitočtový rozsah*.)"});
    propertyBox(page, {.box = {683, 686, 321, 62}, .caption = QStringLiteral("SMĚROVÁ CHARAKTERISTIKA"), .markup = uR"(
        je závislost citlivosti na úhlu, který
        svírá akustická osa mikrofonu s osou
        zdroje zvuku.)"});
    // Closes the lower group in the same way: 258 + 490 = 748, the bottom of the last box at 686 +
    // 62. A change in that box's height has to be repeated here.
    line(page, {1003, 258, 1, 490}, colors::black);
}

} // namespace

// The sensor elements: what a microphone is, how it takes up sound, what
// describes it, and the way to its seven kinds.
Form102::Form102(Program& program)
    : Page(102, &program)
{
    contentChrome(*this, branchPageChrome());

    // The first two connectors lead from the path entry to the property column at x = 683. A
    // branch to the right begins 17 pixels right of its trunk and 17 above the trunk's end: 180 +
    // 17 = 197 and 123 - 17 = 106.
    connectorDown(*this, {180, 86}, 123);
    connectorAcross(*this, {197, 106}, 683);
    // The trunk of the topic tree. Branches to the left run from x = 165, the edge of the pictures
    // there, up to the trunk at 220. Branches to the right start at 237 and stop at the x of their
    // button. The lowest pair lies at 713 - 17 = 696.
    connectorDown(*this, {220, 213}, 713);
    connectorAcross(*this, {165, 350}, 220);
    connectorAcross(*this, {165, 531}, 220);
    connectorAcross(*this, {165, 696}, 220);
    connectorAcross(*this, {237, 265}, 352);
    connectorAcross(*this, {237, 350}, 290);
    connectorAcross(*this, {237, 570}, 352);
    connectorAcross(*this, {237, 696}, 292);

    // Ends with the sensors entry, which is this page itself, so no further entry is added.
    contentPath(*this, {.entries = {audioRootEntry(), sensorsEntry()}});

    textPicture(*this, {.box = {20, 131, 648, 70}, .markup = uR"(
        \drop{S}nímací prvky zvuku jsou \at{189}[elektroakustickými měniči] (obdobně jako
        \at{30}\span{144}[elektrooptické měniče] ve videotechnice), které převádějí akustické signály na elektrické.
        Nazýváme je *MIKROFONY* a rozlišujeme je podle principu činnosti. Volba typu mikrofonu
        rozhoduje o kvalitě veškerého dalšího zpracování zvukového signálu.)"});
    // The links lie over the bracketed words of the paragraph above, so a change to its box or to
    // an \at offset has to be repeated here: 20 + 189 = 209 against a link starting at 207, and 20
    // + 30 = 50 against 49. Targets 503 and 350 are outside the audio branch.
    activeLink(*this, {.box = {207, 132, 167, 16}, .word = QStringLiteral("elektroakustickými měniči"), .target = 503});
    activeLink(*this, {.box = {49, 148, 146, 16}, .word = QStringLiteral("elektrooptické měniče"), .target = 350});

    propertyColumn(*this);

    // Arrows are given in page pixels, not relative to the picture. In the left column they stand
    // 16 pixels in from the right edge and 19 above the bottom: 20 + 145 - 16 = 149 and 234 + 97 -
    // 19 = 312.
    thumbnail(*this, {.box = {20, 234, 145, 97}, .path = QStringLiteral("data\\audio005.jpg"), .arrow = {149, 312}});
    thumbnail(*this, {.box = {20, 415, 145, 97}, .path = QStringLiteral("data\\audio006.jpg"), .arrow = {149, 493}});
    thumbnail(*this, {.box = {480, 215, 161, 113}, .path = QStringLiteral("data\\audio007.jpg"), .autoSize = true,
                      .arrow = {481, 266}, .direction = Direction::Left});
    thumbnail(*this, {.box = {264, 386, 161, 113}, .path = QStringLiteral("data\\audio008.jpg"), .autoSize = true,
                      .arrow = {291, 387}, .direction = Direction::Up});
    thumbnail(*this, {.box = {480, 439, 161, 113}, .path = QStringLiteral("data\\audio004.jpg"), .autoSize = true,
                      .arrow = {481, 533}});
    thumbnail(*this, {.box = {20, 580, 145, 97}, .path = QStringLiteral("data\\audio009.jpg"), .arrow = {149, 658}});
    thumbnail(*this, {.box = {480, 631, 161, 113}, .path = QStringLiteral("data\\audio010.jpg"), .autoSize = true,
                      .arrow = {481, 697}, .direction = Direction::Left});

    // Takes the spec by value, so it can fill in the click action on its own copy; the calls below
    // give only the looks and the target page.
    const auto kind = [this](TopicButtonSpec spec, int target) {
        spec.onClick = Action::show(target);
        topicButton(*this, spec);
    };
    // On the left side the click area ends where the connector begins, 57 + 108 = 165. Areas are
    // 41 high with a subtitle and 33 without.
    kind({.box = {148, 350}, .caption = QStringLiteral("UHLÍKOVÉ"), .subtitle = QStringLiteral("> ODPOROVÉ"),
          .side = CaptionSide::Left, .captionAt = QPoint(64, 350), .clickArea = QRect(57, 342, 108, 41)}, 103);
    kind({.box = {148, 531}, .caption = QStringLiteral("CÍVKOVÉ"), .side = CaptionSide::Left,
          .captionAt = QPoint(75, 531), .clickArea = QRect(68, 523, 97, 33)}, 104);
    kind({.box = {352, 570}, .caption = QStringLiteral("ELEKTROSTATICKÉ"), .subtitle = QStringLiteral("> KONDENZÁTOROVÉ"),
          .captionAt = QPoint(376, 570), .clickArea = QRect(352, 562, 179, 41)}, 105);
    kind({.box = {148, 696}, .caption = QStringLiteral("ELEKTRETOVÉ"), .side = CaptionSide::Left,
          .captionAt = QPoint(29, 696), .clickArea = QRect(22, 688, 143, 33)}, 106);
    // On the right side the click area starts at the connector's end, x = 352, and the caption
    // follows 24 pixels later.
    kind({.box = {352, 265}, .caption = QStringLiteral("PÁSKOVÉ"), .captionAt = QPoint(376, 265),
          .clickArea = QRect(352, 257, 102, 33)}, 107);
    kind({.box = {290, 350}, .caption = QStringLiteral("ELEKTROMAGNETICKÉ"), .captionAt = QPoint(314, 350),
          .clickArea = QRect(290, 342, 205, 33)}, 108);
    kind({.box = {292, 696}, .caption = QStringLiteral("PIEZOELEKTRICKÉ"), .subtitle = QStringLiteral("> KRYSTALOVÉ"),
          .captionAt = QPoint(316, 696), .clickArea = QRect(292, 688, 172, 41)}, 109);
}

} // namespace veloran
