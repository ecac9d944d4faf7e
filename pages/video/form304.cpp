/*
 * Builds the page on matrix displays in its constructor, in much the same steps as Form303: strips
 * and path, introduction, the section on optical properties, the framed text on construction, then
 * pictures, captions and the closing lists. The left column belongs to opticalProperties(), and
 * the strips drawn earlier run above and below it. Text, links and labels are tied together only
 * by matching pixel numbers, so a change to a paragraph's box or wording has to be carried over to
 * the rectangles that follow it.
 */
#include "pages/video/video_pages.h"

#include "pages/video/video_body.h"
#include "pages/body/glossary.h"

namespace veloran {

using artwork::Direction;

namespace {

void opticalProperties(Page& page)
{
    // The boxes start 32 pixels below the heading's y, 270 + 32 = 302, and lie 16 apart: 302 + 111
    // = 413, then 429. The second ends at 429 + 223 = 652, exactly where the constructor's lower
    // horizontal strip begins. No ruleBottom is given here, so that field keeps its default.
    propertySection(page, {.at = {20, 270}, .caption = QStringLiteral("OPTICKÉ VLASTNOSTI"), .boxes = {
        {.box = {20, 302, 321, 111}, .caption = QStringLiteral("AKTIVNÍ"), .markup = uR"(
            každý bod matice je tvořen jednou
            [luminiscenční diodou] – LED (obr. 3).
            Rozsvícené diody se spojují do znaků
            nebo tvarů, které displej zobrazuje.)", .textBox = QRect(27, 309, 307, 102)},
        {.box = {20, 429, 321, 223}, .caption = QStringLiteral("PASIVNÍ"), .markup = uR"(
            body matice jsou nejčastěji buňky
            rovněž s \at{58}[kapalnými krystaly] – LCD
            (obr. 4). Přiložené napětí natočí krystaly,
            které pak dokážou \at{122}[polarizovat světlo]
            v určitém směru. Podle toho bod světlo
            propustí, nebo zadrží. Kombinací orientací
            krystalů v jednotlivých bodech vznikají
            zobrazované znaky nebo tvary.)", .textBox = QRect(27, 436, 307, 214)},
    }, .ruleTop = 278});
    activeLink(page, {.box = {25, 327, 136, 16}, .word = QStringLiteral("luminiscenční diodou"), .target = 511});
    // 27 + 58 = 85 from the markup, less two pixels. The label below follows the same sum: 27 +
    // 122 - 2 = 147, two text lines lower at 454 + 32 = 486.
    activeLink(page, {.box = {83, 454, 120, 16}, .word = QStringLiteral("kapalnými krystaly"), .target = 501});
    glossaryLabel(page, {.box = {147, 486, 114, 16}, .word = QStringLiteral("polarizovat světlo"),
                         .hint = explanation(Term::Polarization)});
}

} // namespace

// Matrix displays: M x N points of diodes or liquid crystals.
Form304::Form304(Program& program)
    : Page(304, &program)
{
    contentChrome(*this, branchPageChrome());
    connector(*this, {378, 81, 17, 40});
    connectorAcross(*this, {378, 106}, 849);
    // The strips overlap at their ends to form corners. The first two share the corner at x 324 to
    // 341 above the left column; the last three go under it, down to y 748, and right to x 407,
    // inside video022.jpg, which starts at 375. Each element is spelled QRect(...) because a bare
    // braced list would give the loop no type to deduce.
    for (QRect band : {QRect(324, 225, 17, 56), QRect(19, 222, 322, 17), QRect(19, 652, 322, 17),
                       QRect(324, 633, 17, 115), QRect(323, 731, 84, 17)})
        connector(*this, band);
    contentPath(*this, {.entries = {videoRootEntry(), displaysEntry(), displayKindEntry(QStringLiteral("MATICOVÉ"))}});

    textPicture(*this, {.box = {20, 131, 745, 70}, .markup = uR"(
        \drop{M}aticové zobrazovače, nazývané také grafické, patří na rozdíl od segmentových
        do kategorie prvků s _velkou hustotou informace_. Tvoří je matice M x N bodů, z nichž
        každý funguje jako jeden segment (obr. 1 a 2). Vhodnou kombinací rozsvícených bodů
        lze zobrazit libovolný grafický znak nebo tvar.)"});

    opticalProperties(*this);

    // The frame ends at 420 + 132 = 552, so it meets the picture and the list of advantages, which
    // both start at 551.
    framedSection(*this, {375, 420, 629, 132}, {.left = 376});
    // The linked word opens the second line, clear of the drop cap's ink.
    TextStyle clearOfDropCap;
    clearOfDropCap.dropCapGap = 5;
    textPicture(*this, {.box = {384, 439, 612, 103}, .style = clearOfDropCap, .markup = uR"(
        \drop{K}onstrukce pasivního maticového prvku s kapalnými krystaly je obdobná jako u prvku
        [segmentového]. Mezi dvěma skleněnými deskami je vrstva kapalných krystalů,
        na jedné desce jsou napařeny úzké a průhledné řádkové \at{372}_[elektrody]_ (N proužků), na druhé
        sloupcové (M proužků). Každý z M x N bodů leží tam, kde se řádek a sloupec kříží.
        Po připojení napětí mezi řádek a sloupec se krystaly v tomto bodě natočí a bod ztmavne.)"});
    // This word has no position mark in the text; its place comes from the drop cap's width and
    // gap, 418 - 384 = 34 pixels. Changing dropCapGap therefore moves the word but not this
    // rectangle. The target is the number Form303 passes to Page.
    activeLink(*this, {.box = {418, 456, 94, 16}, .word = QStringLiteral("segmentového"), .target = 303});
    glossaryLabel(*this, {.box = {756, 473, 59, 16}, .word = QStringLiteral("elektrody"),
                          .hint = explanation(Term::Electrode)});

    loadedImage(*this, {799, 80, 193, 297}, QStringLiteral("data\\video019.jpg"));
    loadedImage(*this, {422, 213, 91, 137}, QStringLiteral("data\\video020.bmp"));
    loadedImage(*this, {614, 213, 100, 137}, QStringLiteral("data\\video021.bmp"));
    loadedImage(*this, {375, 551, 300, 197}, QStringLiteral("data\\video022.jpg"));

    // Captions under these two pictures start 16 pixels in from the picture's left edge and 7
    // below its bottom: 422 + 16 = 438 and 213 + 137 + 7 = 357.
    figureCaption(*this, {438, 357}, QStringLiteral("Obr. 1"), QStringLiteral("4 x 7 maticový displej"));
    figureCaption(*this, {630, 357}, QStringLiteral("Obr. 2"), QStringLiteral("5 x 7 maticový displej"));
    arrowIcon(*this, {655, 732}, Direction::Right);
    figureCaption(*this, {702, 734}, QStringLiteral("Obr. 4 LCD segmentové displeje"));
    arrowIcon(*this, {800, 361}, Direction::DownRight);
    figureCaption(*this, {816, 387}, QStringLiteral("Obr. 3 LED segmentové displeje"));

    advantages(*this, {.at = {711, 551}, .width = 294, .items = {QStringLiteral("- velmi nízká vlastní spotřeba"),
        QStringLiteral("- odolnost vůči otřesům"), QStringLiteral("- velmi dlouhá životnost")}, .boxHeight = 62});
    // The y follows from the list above: 551 + 62 + 16 = 629.
    useBar(*this, {.at = {711, 629}, .width = 293, .items = {QStringLiteral("- displeje grafických kalkulaček"),
        QStringLiteral("- displeje starších mobilních telefonů"), QStringLiteral("- nejrůznější, zpravidla multifunkční displeje")},
        .boxHeight = 62});
}

} // namespace veloran
