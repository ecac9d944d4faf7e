/*
 * Describes the electrostatic transducer: the receiver with its text on the left and figure on the
 * right, then the transmitter the other way round. The long upper text holds one link and two
 * glossary labels, which are placed by hand on its second and eighth lines, so a change to its
 * wording or line breaks can put all three out of place.
 */
#include "pages/physics/physics_pages.h"

#include "pages/body/body.h"
#include "pages/body/concept_window.h"
#include "pages/physics/transducer_head.h"
#include "pages/body/glossary.h"

namespace veloran {

// The electrostatic transducer: a capacitor with one moving plate.
Form506::Form506(Program& program)
    : Page(506, &program)
{
    transducerHead(*this, QStringLiteral("ELEKTROSTATICKÉ"), 71);
    // The bandY repeats the 71 given to the head above.
    conceptPanel(*this, {.top = 80, .bandY = 71});

    // Example for the formula: with 100 V of polarizing voltage, a displacement of 0.001 mm and
    // electrodes 0.05 mm apart, the signal is 2 V. It holds only while the displacement is small
    // against the distance.
    textPicture(*this, {.box = {32, 104, 516, 192}, .markup = uR"(
        \drop{P}ři příjmu zvuku se využívá toho, že se napětí
        na stále nabitém \at{142}\span{90}[kondenzátoru] mění se změnami \at{357}\span{56}[kapacity].
        Jedna elektroda je pevná, druhou tvoří pohyblivá
        membrána, kterou akustický tlak posune o výchylku _y_,
        a tím se změní kapacita. Časová konstanta _RC_ obvodu
        je mnohem delší než perioda zvuku, takže náboj nestačí
        změny sledovat a zůstává téměř stálý. Se změnou kapacity
        se proto změní i elektrické napětí mezi \at{250}\span{80}[elektrodami].
        Je-li _y_ mnohem menší než vzdálenost elektrod _d_, platí:
        \at{180}_u_ = \frac{_U_\sub{0} · _y_}{_d_},
        kde _U_\sub{0} je stejnosměrné polarizační napětí.)"});
    // The only word here that acts as a link; the other two show hints. Its x follows from the
    // text: 32 + 142 = 174, less one pixel.
    activeLink(*this, {.box = {173, 122, 92, 16}, .word = QStringLiteral("kondenzátoru"), .action = Action::pressSwitch(520)});
    glossaryLabel(*this, {.box = {388, 122, 58, 16}, .word = QStringLiteral("kapacity"),
                          .hint = explanation(Term::Capacitance)});
    glossaryLabel(*this, {.box = {281, 219, 80, 16}, .word = QStringLiteral("elektrodami"),
                          .hint = explanation(Term::Electrode)});

    loadedImage(*this, {568, 96, 272, 314}, QStringLiteral("data\\fyzika010.bmp"));
    figureCaption(*this, {517, 327}, QStringLiteral("Obr. 1"));
    // This caption stands to the left of its picture, so its two lines start at different x, 517
    // and 381, to end beside it. Figure 2 has its caption on the right, and there both lines start
    // at 288.
    captionLine(*this, {381, 343}, QStringLiteral("Elektrostatický měnič - přijímač"));
    loadedImage(*this, {32, 320, 210, 267}, QStringLiteral("data\\fyzika011.bmp"));
    figureCaption(*this, {288, 419}, QStringLiteral("Obr. 2"));
    captionLine(*this, {288, 435}, QStringLiteral("Elektrostatický měnič - vysílač"));

    textPicture(*this, {.box = {264, 480, 564, 94}, .markup = uR"(
        \drop{P}ři vysílání zvuku se využívá elektrostatické síly, kterou
        na sebe působí elektrody kondenzátoru o kapacitě _C_. Je-li
        signálové napětí _u_ mnohem menší než _U_\sub{0}, má proměnná složka síly
        směr daný polaritou napětí _u_ a velikost _F_ = \frac{_U_\sub{0} · _C_ · _u_}{_d_}.)"});
}

} // namespace veloran
