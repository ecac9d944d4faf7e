/*
 * Describes laser diodes: the shared diode head, one text with a link and a glossary label, and
 * three pictures without captions. The link leads to the LED page, on whose subject the text
 * builds.
 */
#include "pages/physics/physics_pages.h"

#include "pages/body/body.h"
#include "pages/body/concept_window.h"
#include "pages/physics/diode_head.h"
#include "pages/body/glossary.h"

namespace veloran {

// Laser diodes: stimulated emission, the resonator and the laser beam.
Form512::Form512(Program& program)
    : Page(512, &program)
{
    // With subtitle left out, the spec keeps its empty string, which stands for none. The band
    // ends at x 554, the left edge of the first picture.
    diodeHead(*this, {.kind = QStringLiteral("LASEROVÉ"), .bandY = 104, .bandRight = 554});

    textPicture(*this, {.box = {20, 144, 523, 102}, .markup = uR"(
        \drop{L}aserové diody jsou \at{152}[LED diody] založené na stimulované emisi, kterou
        vyvolá působení elektromagnetického záření (fotonu) na vybuzený atom.
        Laser tvoří látka zesilující světlo (v laserové diodě arsenid gallia, jinde např. rubín)
        v rezonátoru, který tvoří vyleštěné čelní plochy kolmé k rovině přechodu,
        a optika, která vystupující laserové světlo soustředí do úzkého
        svazku – \at{60}[laserového paprsku] s malou rozbíhavostí.)"});
    activeLink(*this, {.box = {171, 145, 68, 16}, .word = QStringLiteral("LED diody"), .action = Action::pressSwitch(511)});
    glossaryLabel(*this, {.box = {77, 226, 131, 16}, .word = QStringLiteral("laserového paprsku"),
                          .hint = explanation(Term::LaserBeam)});

    loadedImage(*this, {554, 69, 300, 202}, QStringLiteral("data\\fyzika030.jpg"));
    loadedImage(*this, {20, 280, 229, 330}, QStringLiteral("data\\fyzika031.jpg"));
    loadedImage(*this, {485, 383, 351, 226}, QStringLiteral("data\\fyzika032.jpg"));
    // One pixel larger than the picture on each side: 485 - 1 = 484, and 351 + 2 = 353.
    maskFrame(*this, {484, 382, 353, 228});
}

} // namespace veloran
