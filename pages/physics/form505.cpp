/*
 * Describes the electromagnetic transducer in one panel that is read downwards: receiving, the
 * figure, transmitting. The two formulas share the offset 410 in boxes that start at the same x,
 * so they stand under each other.
 */
#include "pages/physics/physics_pages.h"

#include "pages/body/body.h"
#include "pages/body/concept_window.h"
#include "pages/physics/transducer_head.h"

namespace veloran {

// The electromagnetic transducer: a ferromagnetic armature in a magnet's gap.
Form505::Form505(Program& program)
    : Page(505, &program)
{
    transducerHead(*this, QStringLiteral("ELEKTROMAGNETICKÉ"), 80);
    conceptPanel(*this, {.top = 88, .bandY = 80});

    // Example for the formula: 100 turns, 0.5 T, a pole of 1 cm², an armature speed of 0.1 m/s and
    // a gap of 1 mm give 0.5 V; half the gap would double it.
    textPicture(*this, {.box = {32, 112, 812, 121}, .markup = uR"(
        \drop{P}ři příjmu zvuku rozkmitá akustický tlak kotvu z feromagnetického materiálu. Mezi kotvou a pólovým
        nástavcem magnetu je vzduchová mezera šířky _d_; pohybem kotvy se mezera mění, a tím se mění i magnetický
        tok, který prochází pólovým nástavcem o průřezu _S_. Změna magnetického toku indukuje elektrické napětí
        na \at{20}[cívce] s počtem závitů _N_, navinuté na nástavci. Je-li _B_ magnetická indukce v mezeře a _v_ rychlost kotvy (výchylka
        kotvy je malá proti šířce mezery _d_), platí pro indukované napětí: \at{410}_u_ = \frac{_N_ · _B_ · _S_ · _v_}{_d_})"});
    // Leads to the coil page instead of showing a hint. The word is on the fourth line, 112 + 50 =
    // 162, at 32 + 20 = 52, and the link starts 2 pixels before it.
    activeLink(*this, {.box = {50, 162, 38, 16}, .word = QStringLiteral("cívce"), .action = Action::pressSwitch(502)});

    loadedImage(*this, {152, 232, 409, 225}, QStringLiteral("data\\fyzika009.bmp"));
    figureCaption(*this, {610, 439}, QStringLiteral("Obr."));
    captionLine(*this, {610, 455}, QStringLiteral("Elektromagnetický měnič"));

    textPicture(*this, {.box = {32, 512, 812, 77}, .markup = uR"(
        \drop{P}ři vysílání zvuku protéká závity budicí cívky proud _i_. Jeho magnetické pole se skládá s polem permanentního
        magnetu, takže na kotvu působí proměnná síla, která ji rozkmitá; kotva pak rozkmitá membránu. Pro sílu platí:
        \at{410}_F_ = \frac{_N_ · _B_ · _S_ · _i_}{_d_})"});
}

} // namespace veloran
