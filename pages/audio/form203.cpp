/*
 * Builds page 203 and leads on to pages 204, 205 and 206. The main panel explains recording,
 * pressing and optical reading beside one large figure. Below it, discKinds hangs three buttons on
 * connectors that start at the panel's lower edge, and a click on one shows the page of that disc.
 * The panel's height and the start of the connectors are separate numbers that have to agree.
 */
#include "pages/audio/audio_pages.h"

#include "pages/audio/audio_path.h"
#include "pages/body/body.h"
#include "pages/body/glossary.h"

namespace veloran {

using artwork::Direction;

namespace {

// The disc kinds along the bottom, each caption under its box.
void discKinds(Page& page)
{
    // The horizontal positions are set by hand because the captions differ in width. The box value
    // is the x shared by connector and button. The click area begins 7 pixels left of the caption,
    // as in 453 - 7 = 446, and reaches from the button's top at 684 down to 739, so it takes in
    // the button and the start of both caption lines.
    const struct {
        int box;
        const char16_t* caption;
        const char16_t* subtitle;
        QPoint captionAt;
        QRect clickArea;
        int target;
    } kinds[] = {
        {476, u"CD-ROM", u"> CD-READ ONLY MEMORY", {453, 706}, {446, 684, 145, 55}, 204},
        {693, u"CD-R", u"> CD-RECORDABLE", {683, 706}, {676, 684, 106, 55}, 205},
        {904, u"CD-RW", u"> CD-REWRITABLE", {887, 706}, {880, 684, 103, 55}, 206},
    };
    for (const auto& kind : kinds) {
        // Bridges the gap between the main panel, whose lower edge is 217 + 416 = 633, and the top
        // of the button at 684.
        connectorDown(page, {kind.box, 633}, 684);
        // The subtitle's place is derived from the caption's: for CD-ROM (453, 706) gives (454,
        // 725). The target must be the number that the disc's page passes to its Page base, here
        // 204 to 206.
        topicButton(page, {.box = {kind.box, 684}, .caption = QString::fromUtf16(kind.caption),
                           .subtitle = QString::fromUtf16(kind.subtitle), .captionAt = kind.captionAt,
                           .subtitleAt = kind.captionAt + QPoint(1, 19), .onClick = Action::show(kind.target),
                           .clickArea = kind.clickArea});
    }
}

} // namespace

// The optical compact disc: recording, mass production and optical reading,
// and the way to the three kinds of disc.
Form203::Form203(Program& program)
    : Page(203, &program)
{
    mediumHead(*this, {.caption = QStringLiteral("OPTICKÝ, KOMPAKTNÍ DISKY"), .subtitle = QStringLiteral("> OPTICAL, COMPACT DISC"),
                       .connectorEnd = 128});

    textPicture(*this, {.box = {20, 131, 986, 67}, .markup = uR"(
        \drop{O}ptický záznam je dnes nejpoužívanějším typem záznamu a zvuk zpracovává digitálně. Záznamovým médiem je, podobně
        jako u DVD, otáčející se polykarbonátový disk o průměru 8 nebo 12 cm, jehož optické vlastnosti určují _záznamová_ a _odrazová_
        _vrstva_. Jejich kombinací s dalšími vrstvami vznikají kompaktní disky *CD-ROM*, lisované pro hromadně vyráběné nahrávky
        určené jen ke čtení, *CD-R* pro jeden zápis a *CD-RW* pro opakovaný záznam.)"});

    mainPanelFrame(*this, {20, 217, 984, 416});
    levelBand(*this, {.left = 16, .right = 1005, .y = 213, .icon = {11, 208}});

    textPicture(*this, {.box = {29, 242, 967, 70}, .markup = uR"(
        \drop{S}amotný záznam probíhá takto: nejprve se analogový elektrický signál, přicházející například z \at{626}[mikrofonu], převede v _A/D převodníku_ na digitální.
        Vzniklý dvoustavový (binární) signál se v optické hlavě vypalovací mechaniky zapisuje do disku pomocí \at{690}[paprsku vysokovýkonného laseru]
        do tenké _záznamové vrstvy_ jako body, takzvané _pity_, podél spirálové drážky od středu disku k jeho okraji.)"});
    // The linked word is on the first line of the text, at x 29 + 626 - 1 = 654. The glossary
    // label below belongs to the second line and so sits 16 pixels lower.
    activeLink(*this, {.box = {654, 243, 64, 16}, .word = QStringLiteral("mikrofonu"), .target = 102});
    glossaryLabel(*this, {.box = {716, 259, 217, 16}, .word = QStringLiteral("paprsku vysokovýkonného laseru"),
                          .hint = explanation(Term::LaserBeam)});

    loadedImage(*this, {35, 329, 360, 389}, QStringLiteral("data\\audio074.bmp"));
    figureCaption(*this, {370, 668}, QStringLiteral("Obr."));
    // These lines are placed by the x where they end, 391, near the picture's right edge at 35 +
    // 360 = 395. Longer wording therefore grows to the left, over the picture.
    figureCaptionLinesEndingAt(*this, 391, 684, {QStringLiteral("Princip snímání"), QStringLiteral("optické snímací hlavice")});
    arrowIcon(*this, {336, 650}, Direction::Right);

    // This paragraph has no drop capital, as it continues the account of recording above it; the
    // next one opens a new subject and has one.
    textPicture(*this, {.box = {413, 311, 583, 102}, .markup = uR"(
        Při hromadné výrobě se kompaktní disky lisují podobně jako \at{384}[gramofonové desky]: signál se
        pomocí laseru zapíše na skleněnou desku, na jejímž povrchu je nanesena \at{473}[fotocitlivá vrstva].
        Deska se vyvolá, postříbří a poniklováním se z ní vytvoří kovová _lisovací matrice_.
        Jejími otisky do čiré _polykarbonátové vrstvy_, kterou pak pokryje hliníková
        _odrazová vrstva_ a ochranný lak, vznikají lisované disky CD-ROM.)"});
    activeLink(*this, {.box = {796, 312, 127, 16}, .word = QStringLiteral("gramofonové desky"), .target = 201});
    // The light-sensitive layer uses the same Dye explanation as the dye on the CD-R page, so a
    // change to that explanation shows on both pages.
    glossaryLabel(*this, {.box = {885, 328, 103, 16}, .word = QStringLiteral("fotocitlivá vrstva"),
                          .hint = explanation(Term::Dye)});

    textPicture(*this, {.box = {413, 426, 583, 201}, .markup = uR"(
        \drop{S}nímání je bezdotykové a optické, založené na odrazu světla. Optická snímací
        hlava přehrávače užívá světlo slabšího \at{283}[polovodičového laseru] a světlo
        po odrazu zachycují _fotoelektrické snímače_. _Zaostřovací optika_ hlavy soustředí
        paprsek na disk. V místě, kde se paprsek od odrazové vrstvy odrazí, jej
        _polopropustné zrcadlo_ odkloní stranou od laseru, do snímací části hlavy;
        odražené světlo přitom dopadá na snímač, například na \at{358}[fotodiodu], a ta tento stav
        vyhodnotí jako logickou I (pravda). V místě pitu se paprsek rozptýlí, odraz je zeslabený
        a snímač jej vyhodnotí jako logickou 0 (nepravda). Posloupnost 0 a I nese řídicí data,
        data pro displej i data programu; po _D/A převodu_ z nich vznikne zpět zaznamenaný zvuk.)"});
    activeLink(*this, {.box = {693, 443, 148, 16}, .word = QStringLiteral("polovodičového laseru"), .target = 512});
    activeLink(*this, {.box = {770, 509, 60, 16}, .word = QStringLiteral("fotodiodu"), .target = 513});

    // The row starts at the panel's lower edge, so it has to move whenever the panel's height
    // changes.
    discKinds(*this);
}

} // namespace veloran
