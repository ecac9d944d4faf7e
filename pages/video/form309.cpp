/*
 * Builds the first of two pages on the liquid-crystal display. The connector strips come first,
 * then videoHead() with the path, the framed text on the layers of the cell, the introduction, the
 * comparison of passive and active driving, and the pictures. The band placed last leads on to
 * page 310. Paragraphs take their style from videoText(), so links and labels are measured for
 * that style and cannot be copied from pages that set the same words differently.
 */
#include "pages/video/video_pages.h"

#include "pages/body/body.h"
#include "pages/video/video_body.h"
#include "pages/video/video_text.h"
#include "pages/body/glossary.h"

namespace veloran {

using artwork::Direction;

// The liquid-crystal display: passive and active driving, and the layers of
// a twisted nematic cell that let light through. Continued on Form310.
Form309::Form309(Program& program)
    : Page(309, &program)
{
    connector(*this, {378, 80, 17, 41});
    connectorAcross(*this, {20, 106}, 713);
    // Starts inside the horizontal strip at y 106 and runs down the left edge to 115 + 286 = 401,
    // just above the framed section's heading line at 413.
    connector(*this, {20, 115, 17, 286});
    videoHead(*this, {videoRootEntry(), displaysEntry(), displayKindEntry(QStringLiteral("LCD"), QStringLiteral("> LIQUID CRYSTAL DISPLAY"))});

    framedSection(*this, {20, 424, 984, 296}, {.left = 28, .y = 413, .right = 1005, .icon = QPoint(11, 408)});
    textPicture(*this, {.box = {31, 444, 326, 265}, .style = videoText(2), .markup = uR"(
        \drop{Z}obrazovací prvek LCD se skládá
        z několika vrstev. Jeho jádrem je tenká
        vrstva stočených nematických
        *[kapalných krystalů]*, LCD (_Liquid Crystal
        Display_). Je uzavřena mezi dvěma
        tenkými skleněnými deskami, na nichž
        leží polarizační mřížky (filtry) natočené
        vůči sobě o 90 stupňů. Samotné mřížky
        by nepropustily žádné světlo: za první
        mřížkou kmitá světlo jen v jednom směru
        a druhá propouští jen kmity kolmé k němu.
        Molekuly krystalů jsou mezi deskami stočeny
        postupně, čímž \at{105}[polarizují] procházející světlo:
        natočí rovinu jeho kmitu o 90 stupňů tak,
        jak to vyžaduje druhá mřížka. Světlo jí
        projde a displej je průhledný.)"});
    // The same words take 134 pixels here but 117 on Form303, so the rectangle belongs to this
    // paragraph alone. They open the fourth line, and the rectangle starts two pixels left of the
    // text box at 31.
    activeLink(*this, {.box = {29, 495, 134, 16}, .word = QStringLiteral("kapalných krystalů"), .target = 501});
    // Nine lines below the link. The x follows the markup, 31 + 105 = 136, less one pixel.
    glossaryLabel(*this, {.box = {135, 641, 62, 16}, .word = QStringLiteral("polarizují"), .hint = explanation(Term::Polarization)});
    loadedImage(*this, {383, 464, 392, 214}, QStringLiteral("data\\video033.bmp"));

    textPicture(*this, {.box = {53, 132, 616, 33}, .style = videoText(), .markup = uR"(
        \drop{L}CD zobrazovací prvky patří do kategorie zobrazovačů s _velkou hustotou informace_.
        Jejich obrazové body tvoří kapalné krystaly, které řídí průchod světla.)"});

    loadedImage(*this, {48, 178, 270, 210}, QStringLiteral("data\\video034.jpg"));
    // Placed in the picture's lower right corner, 20 pixels in and 16 up: 48 + 270 - 20 = 298 and
    // 178 + 210 - 16 = 372.
    arrowIcon(*this, {298, 372}, Direction::Right);
    figureCaption(*this, {345, 374}, QStringLiteral("Obr. Displej s tekutými krystaly"));

    // Passive comes first here, while Form303 and Form304 start with active. Each box names its
    // own style, and its fields must keep this order, because designated initialisers have to
    // follow the order of declaration.
    propertySection(*this, {.at = {345, 178}, .caption = QStringLiteral("OPTICKÉ VLASTNOSTI"),
                            .boxes = {
                                {.box = {345, 210, 321, 61}, .caption = QStringLiteral("PASIVNÍ"),
                                .markup = uR"(
        body nemají vlastní tranzistory; řídí je jen
        budiče na okraji přes řádkové a sloupcové
        elektrody. Displej proto reaguje pomalu.)", .textBox = QRect(352, 217, 311, 53), .style = videoText()},
                                {.box = {345, 287, 321, 78}, .caption = QStringLiteral("AKTIVNÍ"),
                                .markup = uR"(
        displej nese drobné tenkovrstvé tranzistory
        (TFT), z nichž každý řídí jediný obrazový
        bod. Doba odezvy je proto mnohem
        kratší.)", .textBox = QRect(352, 294, 311, 69), .style = videoText()},
                            }, .ruleBottom = 364});

    loadedImage(*this, {686, 106, 318, 230}, QStringLiteral("data\\video035.jpg"), true);
    // The long arrow is set 20 pixels above the picture's bottom edge, 106 + 230 - 20 = 316, where
    // the icons on the other pages use 16.
    arrowIcon(*this, {687, 316}, Direction::Down, artwork::ArrowLength::Long);
    figureCaption(*this, {704, 345}, QStringLiteral("Obr. TFT displej s tekutými krystaly"));
    loadedImage(*this, {806, 471, 198, 154}, QStringLiteral("data\\video039.jpg"), true);

    // The band reaches x 730 + 294 = 1024 and starts at y 706, above the frame's bottom at 424 +
    // 296 = 720. It stays clear of the framed text, which ends at x 357.
    pageTurnBand(*this, {.band = {730, 706, 294, 24}, .arrowsAt = {734, 704}, .arrows = 22,
                         .target = 310});
}

} // namespace veloran
