/*
 * Describes the electrodynamic transducer: an introduction, then a panel with the receiver above
 * and the transmitter below, both with a text, a formula and a figure. Text and figure change
 * sides between the two halves, and little room is left between them, so a wider text box would
 * run into its picture.
 */
#include "pages/physics/physics_pages.h"

#include "pages/body/body.h"
#include "pages/body/concept_window.h"
#include "pages/physics/transducer_head.h"
#include "pages/body/glossary.h"

namespace veloran {

// The electrodynamic transducer, as a receiver and as a transmitter.
Form504::Form504(Program& program)
    : Page(504, &program)
{
    // The 127 comes back as bandY of the panel below; head and panel have to agree on it.
    transducerHead(*this, QStringLiteral("ELEKTRODYNAMICKÉ"), 127);

    textPicture(*this, {.box = {304, 68, 553, 52}, .markup = uR"(
        \drop{E}lektrodynamický měnič je založen na vzájemném silovém působení
        \at{31}\span{126}[magnetického pole] permanentního magnetu a magnetického pole
        proudu, který plyne \at{126}\span{55}[vodičem].)"});
    glossaryLabel(*this, {.box = {334, 85, 128, 16}, .word = QStringLiteral("magnetického pole"),
                          .hint = explanation(Term::MagneticField)});
    // The word is written as inflected in the text, while the hint depends on the Term alone, so
    // the coil page can use Conductor for another form of the same word.
    glossaryLabel(*this, {.box = {429, 101, 56, 16}, .word = QStringLiteral("vodičem"),
                          .hint = explanation(Term::Conductor)});

    conceptPanel(*this, {.top = 136, .bandY = 127});

    // Example for the formula: 1 m of wire moving at 0.1 m/s in a field of 1 T gives 0.1 V.
    textPicture(*this, {.box = {32, 168, 388, 147}, .markup = uR"(
        \drop{P}ři příjmu zvuku (mikrofon) rozkmitá zvuková vlna
        vodič, který se pohybuje v poli permanentního magnetu.
        Pohybem vodiče v magnetickém poli se v něm indukuje
        elektrické napětí. Pro přímý vodič délky _l_, kolmý
        k magnetické indukci _B_, který se pohybuje rychlostí _v_
        kolmou k vodiči i k indukci, platí:

        \at{150}_u_ = _B_ · _l_ · _v_)"});

    loadedImage(*this, {432, 160, 408, 175}, QStringLiteral("data\\fyzika007.bmp"));
    figureCaption(*this, {449, 359}, QStringLiteral("Obr. 1 Elektrodynamický měnič - přijímač"));
    loadedImage(*this, {32, 408, 408, 157}, QStringLiteral("data\\fyzika008.bmp"));
    figureCaption(*this, {50, 579}, QStringLiteral("Obr. 2 Elektrodynamický měnič - vysílač"));

    // The force has the same form, with current in place of speed: 1 T, 0.1 A and 1 m give 0.1 N.
    textPicture(*this, {.box = {456, 416, 388, 166}, .markup = uR"(
        \drop{P}ři vysílání zvuku (reproduktor) se využívá síly,
        kterou magnetické pole působí na vodič protékaný
        proudem. Na přímý vodič délky _l_ kolmý k indukci _B_,
        kterým protéká proud _i_, působí síla:

        \at{150}_F_ = _B_ · _i_ · _l_

        Tato síla rozkmitává membránu, která je vlastním
        zdrojem zvuku.)"});
}

} // namespace veloran
