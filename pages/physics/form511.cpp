/*
 * Describes light-emitting diodes: the shared diode head, a text on how the light arises, the
 * symbol, and three pictures. The text box ends at x 668, just short of the photo at 686.
 */
#include "pages/physics/physics_pages.h"

#include "pages/body/body.h"
#include "pages/body/concept_window.h"
#include "pages/physics/diode_head.h"
#include "pages/body/glossary.h"

namespace veloran {

// Light-emitting diodes: how the junction gives off light, and its colours.
Form511::Form511(Program& program)
    : Page(511, &program)
{
    // The band ends at the photo in the upper right: 686 is its left edge, and 108 lies within its
    // height, from 60 to 260. Moving the photo means changing these values too.
    diodeHead(*this, {.kind = QStringLiteral("LED"), .subtitle = QStringLiteral("> LIGHT EMITTING DIODE"),
                      .bandY = 108, .bandRight = 686});

    textPicture(*this, {.box = {20, 160, 648, 50}, .markup = uR"(
        \drop{P}ři průchodu proudu v propustném směru vyzařují diody LED (_Light Emitting Diode_) světlo:
        po přestupu volných \at{162}[elektronů] přes přechod PN do děr se uvolňují fotony, které tvoří světlo.
        Barva světla závisí na materiálu polovodiče: GaAsP svítí červeně až žlutě, GaP zeleně, GaN modře.)"});
    glossaryLabel(*this, {.box = {179, 177, 64, 16}, .word = QStringLiteral("elektronů"),
                          .hint = explanation(Term::Electron)});

    loadedImage(*this, {421, 224, 125, 57}, QStringLiteral("data\\fyzika026.bmp"));
    symbolHighlight(*this, {416, 219, 135, 67});
    loadedImage(*this, {686, 60, 168, 200}, QStringLiteral("data\\fyzika027.jpg"));
    loadedImage(*this, {20, 268, 299, 197}, QStringLiteral("data\\fyzika028.jpg"));
    figureCaption(*this, {37, 474}, QStringLiteral("Obr. Možné způsoby provedení LED diod"));
    loadedImage(*this, {465, 341, 389, 269}, QStringLiteral("data\\fyzika029.jpg"));
    // Uses the picture's own rectangle, so the two have to be changed together.
    maskFrame(*this, {465, 341, 389, 269});
}

} // namespace veloran
