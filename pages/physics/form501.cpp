/*
 * Builds the page on liquid crystals in its constructor, from top to bottom: chrome and path, an
 * introduction, the two arrangements with a figure for each, and a panel on the behaviour in a
 * field. The texts fix some words at pixel offsets, and glossary labels are laid over those words
 * by absolute coordinates, so a text box and its labels have to move together.
 */
#include "pages/physics/physics_pages.h"

#include "pages/body/body.h"
#include "pages/body/concept_window.h"
#include "pages/body/glossary.h"

namespace veloran {

// Liquid crystal: its two arrangements, and how a field turns its molecules.
Form501::Form501(Program& program)
    : Page(501, &program)
{
    conceptChrome(*this);
    // Ends at y 359, the bandY handed to conceptPanel below, so that this band and the panel's
    // band meet; change both together.
    connectorDown(*this, {11, 48}, 359);
    conceptPath(*this, {.caption = QStringLiteral("KAPALNÝ KRYSTAL"), .subtitle = QStringLiteral("> LIQUID CRYSTAL")});

    textPicture(*this, {.box = {40, 80, 564, 84}, .markup = uR"(
        \drop{P}ojmem kapalný krystal označujeme přechodnou oblast mezi pevnou látkou
        a kapalinou, v níž mají látky i vlastnosti \at{285}[pevných látek] a zároveň
        také vlastnosti \at{96}\span{56}[kapaliny]. Stav kapalného krystalu se vyskytuje jen v určitém
        rozmezí teplot, a to hlavně u složitých organických látek s velkými tyčinkovitými
        molekulami, které mohou zaujímat různá uspořádání.)"});
    // The offset 285 counts from the left edge of the text box: 40 + 285 = 325, and the label
    // starts 2 pixels before that. Its y is that of the second line, 80 + 17 = 97, so rewrapping
    // the text would leave the label over other words.
    glossaryLabel(*this, {.box = {323, 97, 91, 16}, .word = QStringLiteral("pevných látek"),
                          .hint = explanation(Term::Solid)});
    glossaryLabel(*this, {.box = {135, 114, 58, 16}, .word = QStringLiteral("kapaliny"),
                          .hint = explanation(Term::Liquid)});

    loadedImage(*this, {621, 40, 233, 167}, QStringLiteral("data\\fyzika001.jpg"));

    sectionBar(*this, {28, 190}, QStringLiteral("DRUHY USPOŘÁDÁNÍ"));
    // The text ends in a parenthesis of its own; only the last one, followed by the quote, closes
    // the raw string.
    propertyBox(*this, {.box = {28, 222, 321, 46}, .caption = QStringLiteral("SMEKTICKÉ"), .markup = uR"(
        molekuly tyčinkovitého tvaru leží ve vrstvách
        nad sebou a jejich osy jsou rovnoběžné (obr. 1))"});
    propertyBox(*this, {.box = {28, 284, 321, 46}, .caption = QStringLiteral("NEMATICKÉ"), .markup = uR"(
        tyčinkovité molekuly jsou nepravidelně posunuty,
        jejich osy však zůstávají rovnoběžné (obr. 2))"});
    // Right edge of the section: x 348 is the last column of the boxes (28 + 321 - 1), and 190 +
    // 140 = 330 is where the second box ends.
    line(*this, {348, 190, 1, 140}, colors::black);

    loadedImage(*this, {390, 224, 187, 85}, QStringLiteral("data\\fyzika002.bmp"));
    figureCaption(*this, {406, 318}, QStringLiteral("Obr. 1 Smektické uspořádání"));
    loadedImage(*this, {606, 224, 187, 85}, QStringLiteral("data\\fyzika003.bmp"));
    figureCaption(*this, {623, 318}, QStringLiteral("Obr. 2 Nematické uspořádání"));

    conceptPanel(*this, {.top = 366, .bandY = 359});

    textPicture(*this, {.box = {31, 390, 284, 152}, .markup = uR"(
        \drop{V}e fyzikálním poli, nejčastěji
        elektrickém, se tyčinkovité molekuly
        kapalného krystalu natáčejí (obr. 3)
        a spolu s tím se mění i optické
        vlastnosti látky. Díky tomu dokáže
        kapalný krystal procházející světlo
        v závislosti na natočení molekul \at{206}\span{75}[polarizovat]
        (obr. 4).)"});
    glossaryLabel(*this, {.box = {236, 489, 77, 16}, .word = QStringLiteral("polarizovat"),
                          .hint = explanation(Term::Polarization)});

    loadedImage(*this, {349, 383, 233, 216}, QStringLiteral("data\\fyzika004.bmp"));
    figureCaption(*this, {306, 567}, QStringLiteral("Obr. 3"));
    captionLine(*this, {137, 583}, QStringLiteral("Natáčení molekul kapalného krystalu"));
    // Lies one pixel inside the picture's left edge (349 + 1), level with the second caption line.
    arrowIcon(*this, {350, 583}, artwork::Direction::Left);
    loadedImage(*this, {605, 384, 233, 194}, QStringLiteral("data\\fyzika005.bmp"));
    figureCaption(*this, {622, 587}, QStringLiteral("Obr. 4 Polarizace světla"));
    arrowIcon(*this, {606, 562}, artwork::Direction::Down);
}

} // namespace veloran
