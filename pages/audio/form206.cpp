/*
 * Builds page 206 on the rewritable disc. The left side shows how the recording layer is written
 * and how the disc is layered, the right side how it is read and erased. Three lists close the
 * page in a row along the bottom. The text refers back to page 205 by a link, since writing works
 * much as it does there.
 */
#include "pages/audio/audio_pages.h"

#include "pages/audio/audio_path.h"
#include "pages/body/body.h"

namespace veloran {

using artwork::Direction;

// The rewritable CD-RW.
Form206::Form206(Program& program)
    : Page(206, &program)
{
    // The connector's end, the level band and the top of the photo share y 141, and the panel
    // starts 3 pixels lower; shift them together.
    discHead(*this, {.caption = QStringLiteral("CD-RW"), .subtitle = QStringLiteral("> CD-REWRITABLE"), .connectorEnd = 141});

    mainPanelFrame(*this, {20, 144, 984, 604});
    levelBand(*this, {.left = 16, .right = 1005, .y = 141, .icon = {11, 136}});
    textPicture(*this, {.box = {32, 176, 574, 118}, .markup = uR"(
        \drop{C}D-RW umožňuje mnohonásobný záznam. Využívá se přitom změny stavu
        _záznamové vrstvy_ z krystalického na amorfní a zpět. Podobně jako
        u jednorázových disků \at{145}[CD-R] se při zápisu vysokovýkonným \at{381}[laserem] zahřejí
        vybrané úseky krystalické vrstvy, budoucí pity, nad teplotu tání. Při rychlém
        ochlazení pak tyto úseky ztuhnou v amorfním (neuspořádaném) stavu. Spolu
        s _izolační vrstvou_ (dielektrikem) to zajišťuje stálost záznamu.)"});
    // Both links are on the third line of the text, 33 pixels below the first, hence the common y
    // of 210.
    activeLink(*this, {.box = {176, 210, 40, 16}, .word = QStringLiteral("CD-R"), .target = 205});
    activeLink(*this, {.box = {411, 210, 55, 16}, .word = QStringLiteral("laserem"), .target = 512});

    loadedImage(*this, {40, 320, 544, 236}, QStringLiteral("data\\audio080.bmp"));
    figureCaption(*this, {562, 565}, QStringLiteral("Obr."));
    // Placed by its right end at 586. Begun at the x of the line above, 562, this long line would
    // run into the right-hand column, which starts at 624.
    figureCaptionLinesEndingAt(*this, 586, 580, {QStringLiteral("Jednotlivé vrstvy přepisovatelného kompaktního disku CD-RW")});

    loadedImage(*this, {624, 141, 380, 263}, QStringLiteral("data\\audio085.jpg"));
    figureCaption(*this, {641, 413}, QStringLiteral("Obr. Přepisovatelný kompaktní disk CD-RW"));
    arrowIcon(*this, {625, 388}, Direction::Down);

    // One picture holds both paragraphs, each opened by its own drop capital. It ends at 448 + 201
    // = 649, which leaves 19 pixels above the lists at 668.
    textPicture(*this, {.box = {624, 448, 372, 201}, .markup = uR"(
        \drop{P}ři snímání se využívá toho, že amorfní
        stav má nižší odrazivost než krystalický:
        amorfní pity odrážejí méně světla než jejich
        krystalické okolí.

        \drop{O}pakovaný zápis je možný proto, že
        vrstva zahřátá nad teplotu krystalizace
        (ale pod teplotu tání) po dostatečně dlouhou
        dobu opět zkrystalizuje, a tím se záznam
        smaže. Ochranná vrstva a čirá polykarbonátová
        vrstva chrání vrstvy mezi nimi; na ochranné
        vrstvě bývá natištěn popisek disku.)"});

    // The three lists meet with an overlap of one or two pixels: the first ends at 20 + 328 = 348
    // and the second starts at 347, which ends at 676 while the third starts at 674. The third
    // ends at 1004, the panel's right edge, so widening one list means adjusting its neighbours.
    advantages(*this, {.at = {20, 668}, .width = 328,
                       .items = {QStringLiteral("- možnost mnohonásobného záznamu"), QStringLiteral("- vhodné přenosové médium")}});
    disadvantages(*this, {.at = {347, 668}, .width = 329,
                          .items = {QStringLiteral("- nižší odrazivost (jen kolem 25%)"),
                                    QStringLiteral("- časově omezená stabilita záznamu")}});
    useBar(*this, {.at = {674, 668}, .width = 330,
                   .items = {QStringLiteral("- záznamové médium v CD-RW zařízeních"),
                             QStringLiteral("- pro vlastní opakovatelný záznam nahrávek")}});
}

} // namespace veloran
