/*
 * Builds page 353 wholly in its constructor: each call adds one piece at fixed pixel coordinates.
 * The head comes first, then the framed section with its connectors, then the pictures and
 * paragraphs that lie on it. Words in square brackets in the markup get glossary labels laid over
 * them by hand, so text and label positions depend on each other. The black band at the end leads
 * to page 354, whose own band leads back.
 */
#include "pages/video/video_pages.h"

#include "pages/body/body.h"
#include "pages/video/video_body.h"
#include "pages/video/sensor_head.h"
#include "pages/video/video_text.h"
#include "pages/body/glossary.h"

namespace veloran {

using artwork::Direction;

// The CCD cell: how a potential well forms under an electrode and how light
// fills it with charge. The transfer of that charge follows on the next page.
Form353::Form353(Program& program)
    : Page(353, &program)
{
    // With a caption the path gets its third entry, at x = 337, and the connectors start there;
    // the level one runs on to 721 instead of the default 656.
    sensorHead(*this, {.caption = QStringLiteral("CCD"), .subtitle = QStringLiteral("> CHARGE COUPLED DEVICES"),
                       .connectorEnd = 721});

    textPicture(*this, {.box = {20, 131, 648, 84}, .style = videoText(), .markup = uR"(
        \drop{C}CD jsou spolu s čipy CMOS nejrozšířenější snímací prvky. Jsou založeny
        na integrovaných obvodech a jejich název vychází z činnosti obvodů _s nábojovou vazbou_
        (Charge Coupled Devices). Jako převodníky světelného obrazu na elektrický signál využívají
        dvě vlastnosti: podle osvětlení uvolňují elektrický náboj a tento náboj dokážou přesouvat.
        Přesouvaný náboj pak představuje obrazový signál.)"});

    // The band's place is given because the defaults differ: y would be 248 - 10 = 238, and right
    // would be 1003 + 2 = 1005.
    framedSection(*this, {20, 248, 984, 500}, {.left = 32, .y = 236, .right = 720, .icon = QPoint(11, 232)});
    connector(*this, {454, 236, 17, 101});
    // This column ends at 464 + 91 = 555, inside the level piece that starts at y = 551. That
    // piece ends at 167 + 304 = 471, the column's right edge, so the two have to be moved
    // together.
    connector(*this, {454, 464, 17, 91});
    connector(*this, {167, 551, 304, 17});
    connector(*this, {454, 712, 17, 35});

    loadedImage(*this, {40, 273, 391, 243}, QStringLiteral("data\\video069.bmp"));
    arrowIcon(*this, {41, 508}, Direction::Down);
    figureCaption(*this, {59, 536}, QStringLiteral("Obr. 1"), QStringLiteral("Buňka prvku CCD"));

    textPicture(*this, {.box = {454, 352, 535, 102}, .style = videoText(), .markup = uR"(
        \drop{K}aždý prvek CCD se skládá z velkého množství buněk složených z kovových
        \at{34}_[elektrod]_, izolační vrstvy _oxidu_ a vrstvy _polovodiče_. Každá buňka má svou
        _kovovou elektrodu_. Kladné napětí přivedené na ni odpudí kladné nosiče
        náboje (díry) hlouběji do polovodiče. Pod elektrodou vznikne ochuzená oblast,
        v níž nejsou žádné volné nosiče náboje, tzv. _potenciálová jáma_ (obr. 1).)"});
    // Lies over the marked word: \at{34} gives 454 + 34 = 488, and the second line starts at 352 +
    // 16 = 368. If the paragraph moves or is reworded, this box has to follow.
    glossaryLabel(*this, {.box = {487, 369, 54, 16}, .word = QStringLiteral("elektrod"), .hint = explanation(Term::Electrode)});

    // Starts above the framed section and reaches into it (91 + 240 = 331), so it is added after
    // the frame and its band.
    loadedImage(*this, {684, 91, 320, 240}, QStringLiteral("data\\video068.jpg"));
    loadedImage(*this, {680, 512, 287, 220}, QStringLiteral("data\\video070.bmp"));
    arrowIcon(*this, {673, 535}, Direction::Left);
    // By default the name would stand at (630, 544), right under the number; here it starts 82 px
    // further left.
    figureCaption(*this, {630, 528}, QStringLiteral("Obr. 2"), QStringLiteral("Osvětlený prvek CCD"), QPoint(548, 544));

    textPicture(*this, {.box = {40, 600, 621, 117}, .style = videoText(), .markup = uR"(
        \drop{D}opadající světlo snímané scény uvolňuje v polovodiči vnitřním fotoelektrickým
        jevem dvojice volných nosičů náboje opačného znaménka: záporné
        [elektrony] a také kladné \at{158}[díry]. Kladná elektroda díry odpuzuje a elektrony
        přitahuje do potenciálové jámy (obr. 2). Čím více světla na buňku dopadne, tím více
        elektronů se v jámě nahromadí. Nashromážděný náboj je proto úměrný osvětlení buňky,
        která odpovídá jednomu obrazovému bodu.)"});
    // Both words are in the third line, which starts at 600 + 2 * 16 = 632; the second label's x
    // is 40 + 158 = 198.
    glossaryLabel(*this, {.box = {39, 634, 64, 16}, .word = QStringLiteral("elektrony"), .hint = explanation(Term::Electron)});
    glossaryLabel(*this, {.box = {198, 634, 25, 16}, .word = QStringLiteral("díry"), .hint = explanation(Term::Hole)});

    pageTurnBand(*this, {.band = {769, 469, 255, 24}, .arrowsAt = {773, 467}, .arrows = 19,
                         .target = 354});
}

} // namespace veloran
