/*
 * Builds page 204 on the pressed disc. Its main panel ends at 543, while those of pages 205 and
 * 206 run down to 748. The strip this leaves holds a photo at either side and three lists between
 * them. Pictures are added before the captions and arrows that lie on them.
 */
#include "pages/audio/audio_pages.h"

#include "pages/audio/audio_path.h"
#include "pages/body/body.h"
#include "pages/body/glossary.h"

namespace veloran {

using artwork::Direction;

// The pressed CD-ROM and how it is read.
Form204::Form204(Program& program)
    : Page(204, &program)
{
    // The connector ends at 125, which is also the y of the level band and the top of the first
    // photo, so these values move together.
    discHead(*this, {.caption = QStringLiteral("CD-ROM"), .subtitle = QStringLiteral("> CD-READ ONLY MEMORY"), .connectorEnd = 125});

    mainPanelFrame(*this, {20, 136, 984, 407});
    levelBand(*this, {.left = 24, .right = 985, .y = 125, .icon = {11, 120}});
    textPicture(*this, {.box = {32, 152, 573, 36}, .markup = uR"(
        \drop{C}D-ROM je lisovaný disk, jehož záznam je dán lisovací matricí. Zapisovat
        na něj nelze, disk je možné pouze číst.)"});

    loadedImage(*this, {624, 125, 380, 270}, QStringLiteral("data\\audio076.jpg"));
    maskFrame(*this, {624, 125, 380, 270});
    figureCaption(*this, {641, 404}, QStringLiteral("Obr. Lisovaný kompaktní disk CD-ROM"));
    arrowIcon(*this, {625, 379}, Direction::Down);

    loadedImage(*this, {34, 197, 559, 236}, QStringLiteral("data\\audio077.bmp"));
    // Both captions lie on the drawing, so they have to follow it. The wrapped one gets a width of
    // 156 and ends at 401 + 30 = 431, just inside the drawing's lower edge at 433.
    figureCaption(*this, {51, 385}, QStringLiteral("Obr."));
    figureCaptionWrapped(*this, {51, 401, 156, 30}, QStringLiteral("Jednotlivé vrstvy lisovaného kompaktního disku CD-ROM"));

    textPicture(*this, {.box = {31, 461, 964, 54}, .markup = uR"(
        \drop{P}ři čtení disku se využívá odrazu \at{238}[laserového paprsku] od _odrazové vrstvy_, která je zároveň vrstvou záznamovou: v místě,
        kde není pit, je odraz největší, v místě pitu se paprsek rozptýlí. _Ochranná vrstva_ a _čirá polykarbonátová vrstva_ chrání
        odrazovou záznamovou vrstvu; na ochranné vrstvě bývá natištěn popisek disku.)"});
    glossaryLabel(*this, {.box = {268, 462, 126, 16}, .word = QStringLiteral("laserového paprsku"),
                          .hint = explanation(Term::LaserBeam)});

    loadedImage(*this, {704, 542, 300, 206}, QStringLiteral("data\\audio081.jpg"));
    loadedImage(*this, {20, 542, 300, 206}, QStringLiteral("data\\audio082.jpg"));
    // Lies on the dark-captioned area of the photo just added, so it passes white in place of the
    // default colour.
    figureCaption(*this, {50, 722}, QStringLiteral("Obr. CD přehrávač"), colors::white);

    // The lists are stacked by hand: four items take the 94 pixels down to 636, the single item
    // below takes 47 down to 683. Another line in one list means moving those beneath it.
    advantages(*this, {.at = {337, 542}, .width = 351,
                       .items = {QStringLiteral("- vysoká odrazivost (až 80%)"), QStringLiteral("- časově neomezená stabilita záznamu"),
                                 QStringLiteral("- podporováno všemi CD přehrávači"),
                                 QStringLiteral("- nízké výrobní náklady při hromadné výrobě")}});
    disadvantages(*this, {.at = {337, 636}, .width = 368, .items = {QStringLiteral("- nemožnost záznamu")}});
    useBar(*this, {.at = {337, 683}, .width = 368, .items = {QStringLiteral("- pro komerční distribuci nahrávek")}});
}

} // namespace veloran
