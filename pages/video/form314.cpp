/*
 * Builds page 314, again wholly in its constructor, but calls the chrome and the path of headings
 * separately and puts the connectors between them. Two framed photos and a diagram surround the
 * text, with captions that refer to them by number. The summary blocks at the bottom share edges
 * with each other and with the vertical connector, so their coordinates depend on one another.
 */
#include "pages/video/video_pages.h"

#include "pages/video/video_body.h"
#include "pages/body/glossary.h"

namespace veloran {

using artwork::Direction;

// Mosaic displays: large pictures composed of units of coloured diodes.
Form314::Form314(Program& program)
    : Page(314, &program)
{
    // Comes first so that the connectors lie over the chrome and the path, set after them, lies
    // over the connectors.
    contentChrome(*this, branchPageChrome());
    connector(*this, {378, 81, 17, 40});
    connectorAcross(*this, {378, 106}, 625);
    // The bars join end to end: the first stops at 264 + 171 = 435, the right side of the vertical
    // one, and the last runs from 432 to 721, the left edge of the second photo frame. The type is
    // spelled out in the list because a loop cannot deduce it from bare nested braces.
    for (QRect band : {QRect(264, 278, 171, 17), QRect(418, 289, 17, 448), QRect(432, 514, 289, 17)})
        connector(*this, band);
    contentPath(*this, {.entries = {videoRootEntry(), displaysEntry(), displayKindEntry(QStringLiteral("MOZAIKOVÉ"))}});

    textPicture(*this, {.box = {20, 131, 569, 151}, .markup = uR"(
        \drop{M}ozaikové zobrazovače patří mezi aktivní zobrazovače s velkou
        hustotou informace. Obraz je složen z jednotek, z nichž každá obsahuje
        několik (často tři nebo pět) barevných zobrazovacích prvků. Nejčastěji
        se k tomu používají barevné \at{187}[luminiscenční diody] LED (_Light Emitting Diode_)
        a méně často \at{93}[vakuové obrazovky] v miniaturním provedení. Rozsvícením
        skupin prvků (např. trojic diod červené, zelené a modré barvy) ve vhodné
        kombinaci a intenzitě (tzv. barevný model \at{272}[RGB]) získá každá jednotka
        svou barvu a všechny jednotky dohromady vytvoří velký obraz.)"});
    // Box and markup offset belong together: 20 + 187 = 207 for a box at 205, in the fourth line
    // of the text.
    activeLink(*this, {.box = {205, 181, 128, 16}, .word = QStringLiteral("luminiscenční diody"), .target = 511});
    activeLink(*this, {.box = {111, 197, 126, 16}, .word = QStringLiteral("vakuové obrazovky"), .target = 305});
    glossaryLabel(*this, {.box = {293, 230, 29, 16}, .word = QStringLiteral("RGB"),
                          .hint = explanation(Term::Rgb)});

    // The photo inside leaves 10 pixels on all four sides: 604 + 10 = 614, and 106 + 244 = 350
    // against the frame's end at 360. The frame comes first, or it would lie over the photo.
    photoFrame(*this, {604, 96, 400, 264});
    loadedImage(*this, {614, 106, 380, 244}, QStringLiteral("data\\video062.jpg"));
    loadedImage(*this, {20, 304, 380, 334}, QStringLiteral("data\\video063.bmp"));
    photoFrame(*this, {721, 493, 283, 255});
    loadedImage(*this, {730, 500, 271, 245}, QStringLiteral("data\\video064.jpg"));

    figureCaptionOverEdge(*this, {39, 289}, QStringLiteral("Obr. 1"), QStringLiteral("Čtyřstranná konstrukce"));
    arrowIcon(*this, {605, 330}, Direction::Left);
    // The caption's title gets its own point on the next line, 330 + 16 = 346. Both points lie
    // left of the photo frame at 604.
    figureCaption(*this, {561, 330}, QStringLiteral("Obr. 2"), QStringLiteral("Vícestranná konstrukce"), QPoint(466, 346));
    arrowIcon(*this, {722, 563}, Direction::Left);
    figureCaption(*this, {678, 562}, QStringLiteral("Obr. 3"), QStringLiteral("Pojízdná konstrukce"), QPoint(601, 578));

    textPicture(*this, {.box = {452, 374, 552, 119}, .markup = uR"(
        \drop{J}ednotky se zasouvají do masivních nosných konstrukcí. Velikost
        obrazu je dána počtem jednotek vodorovně a svisle. Takové konstrukce
        najdeme ve sportovních a dopravních halách, na výstavištích nebo
        náměstích. Bývají jednostranné, čtyřstranné (obr. 1) nebo vícestranné
        (obr. 2), postavené na stojanech nebo zavěšené pod stropem, a také
        pojízdné (obr. 3).)"});

    advantages(*this, {.at = {418, 637}, .width = 304, .items = {QStringLiteral("- velká spolehlivost a dlouhá životnost"),
        QStringLiteral("- neomezená velikost projekční plochy")}, .boxHeight = 44});
    disadvantages(*this, {.at = {418, 698}, .width = 305, .items = {QStringLiteral("- celková hmotnost konstrukce")},
                          .boxHeight = 33});
    // Ends at 20 + 399 = 419, one pixel past the left edge of the two blocks at 418, so the three
    // look joined.
    useBar(*this, {.at = {20, 683}, .width = 399, .items = {QStringLiteral("- velkoplošné zobrazovací systémy"),
        QStringLiteral("- aktivní reklamní billboardy")}, .boxHeight = 49});
}

} // namespace veloran
