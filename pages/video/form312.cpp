/*
 * Composes page 312 from fixed coordinates, all in the constructor. Connectors lead from the head
 * to the text and down to the framed section, where a long text and a diagram stand beside a
 * property box. From that box one more connector runs down to the use bar, the last of three
 * blocks in a row along the bottom. Links and glossary words are laid over the typeset text, so
 * they depend on its line breaks.
 */
#include "pages/video/video_pages.h"

#include "pages/body/body.h"
#include "pages/video/video_body.h"
#include "pages/video/video_text.h"
#include "pages/body/glossary.h"

namespace veloran {

using artwork::Direction;

// The data projector: a strong lamp shining through LC panels, split into
// three colours and joined again on the way to the screen.
Form312::Form312(Program& program)
    : Page(312, &program)
{
    connector(*this, {378, 79, 17, 42});
    // The second argument is the far end, not a length: 308 + 828 would pass 1004, where the frame
    // ends. The bar stops at 828, under the photo placed later at x 670.
    connectorAcross(*this, {308, 106}, 828);
    // Ends at 111 + 210 = 321, three pixels below the top of the frame at 318, so the two touch.
    connector(*this, {308, 111, 17, 210});
    videoHead(*this, {videoRootEntry(), displaysEntry(), displayKindEntry(QStringLiteral("PROJEKTORY"), QStringLiteral("> DATA PROJECTOR"))});

    // The photo at the top right reaches over the frame's top edge.
    framedSection(*this, {20, 318, 984, 352}, {.left = 40, .y = 313, .right = 833, .icon = QPoint(11, 308)});
    // Its lower edge is 88 + 241 = 329, eleven pixels below the frame's top, so it has to be
    // placed after the frame.
    loadedImage(*this, {670, 88, 334, 241}, QStringLiteral("data\\video044.jpg"));
    loadedImage(*this, {20, 147, 280, 131}, QStringLiteral("data\\video046.jpg"));
    textPicture(*this, {.box = {338, 131, 317, 150}, .style = videoText(), .markup = uR"(
        \drop{O}značují se také jako dataprojektory
        a patří mezi aktivní zobrazovací prvky
        s velkou hustotou informace. Pracují
        na stejném principu jako displej \at{210}[LCD], tedy
        na \at{20}[tekutých krystalech], které natáčejí \at{249}[polarizaci]
        procházejícího světla. Od displejů LCD
        se však liší intenzitou a zpracováním
        světla, které jimi prochází, i způsobem
        zobrazení, a proto i konstrukcí a užitím.)"});
    // Leads to 309, where the LCD topic begins; page 310 only continues it. The box follows the
    // markup's offset, 338 + 210 = 548, and the fourth line of the text.
    activeLink(*this, {.box = {549, 181, 29, 16}, .word = QStringLiteral("LCD"), .target = 309});
    activeLink(*this, {.box = {358, 197, 128, 16}, .word = QStringLiteral("tekutých krystalech"), .target = 501});
    glossaryLabel(*this, {.box = {586, 197, 66, 16}, .word = QStringLiteral("polarizaci"), .hint = explanation(Term::Polarization)});

    textPicture(*this, {.box = {29, 341, 303, 316}, .style = videoText(3), .markup = uR"(
        \drop{P}rojektor zobrazuje obraz odrazem
        od projekční plochy (přední projekce).
        Velikost obrazu je dána vzdáleností
        mezi projektorem a plátnem. Obraz vzniká
        silným prosvícením _LC panelu_ výkonným
        _zdrojem světla_, výbojkou o příkonu
        až 200 W (obr. 1).
        \drop{V}elmi často se používají tři LC
        panely. Bílé světlo výbojky se nejprve
        rozdělí soustavou dichroických zrcadel
        na tři svazky světla, které mají tři
        základní barvy \at{102}[RGB]. Každý svazek
        prosvítí svůj panel. Ten podle obrazu
        stočí polarizaci světla v každém bodě
        jinak a výstupní polarizátor pak propustí
        více či méně světla. Hranol všechny svazky
        opět spojí (jejich intenzity určují barvu
        bodu) a objektiv promítne obraz
        na plátno.)"});
    // The word stands in the twelfth line, so a line added or dropped anywhere above it moves it
    // by about 16 pixels: 341 + 11 * 16 = 517, with the box at 522.
    glossaryLabel(*this, {.box = {129, 522, 36, 16}, .word = QStringLiteral("RGB"), .hint = explanation(Term::Rgb)});
    loadedImage(*this, {357, 348, 336, 303}, QStringLiteral("data\\video045.bmp"));

    // Width is given here as well as in the box, and both have to agree: 728 + 276 = 1004 is the
    // frame's right edge. The text box keeps 7 pixels free at either side, 276 - 14 = 262.
    propertySection(*this, {.at = {728, 345}, .width = 276, .caption = QStringLiteral("OPTICKÉ VLASTNOSTI"),
                            .boxes = {
                                {.box = {728, 377, 276, 60}, .caption = QStringLiteral("SVÍTIVOST"), .captionAt = QPoint(727, 365),
                                .markup = uR"(
        se udává v ANSI lumenech; jde však
        o _světelný tok_ vyzařovaný projektorem.)", .textBox = QRect(735, 384, 262, 52), .style = videoText()},
                            }, .ruleTop = 355});
    // Starts exactly where the property box ends, 377 + 60 = 437, and reaches 681, past the top of
    // the use bar at 669.
    connector(*this, {728, 437, 17, 244});
    loadedImage(*this, {792, 432, 190, 204}, QStringLiteral("data\\video047.jpg"));
    arrowIcon(*this, {759, 596}, Direction::DownLeft);
    figureCaptionOverEdge(*this, {776, 619}, QStringLiteral("Obr. 1"), QStringLiteral("200W výbojka (lampa)"));

    advantages(*this, {.at = {20, 669}, .width = 306, .items = {QStringLiteral("- malé rozměry a hmotnost"), QStringLiteral("- mobilita přístroje"),
                                 QStringLiteral("- možnost volby velikosti projekční plochy")}, .boxHeight = 61});
    // The three blocks of this row overlap by two pixels: the first ends at 326 and this one
    // starts at 324, it ends at 630 and the use bar starts at 628. A changed width shifts the
    // blocks to its right.
    disadvantages(*this, {.at = {324, 669}, .width = 306, .items = {QStringLiteral("- omezená životnost a aktivní chlazení lampy"),
                                    QStringLiteral("- nutnost zatemění projekční místnosti"), QStringLiteral("- cena")}, .boxHeight = 61});
    useBar(*this, {.at = {628, 669}, .width = 376, .items = {QStringLiteral("- velkoplošné zobrazování vhodné pro prezentace"),
                             QStringLiteral("- stávající vybavení kinosálů"), QStringLiteral("- domácí kina")}, .boxHeight = 62});
}

} // namespace veloran
