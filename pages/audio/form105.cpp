/*
 * Builds page 105 entirely in its constructor by handing literal page coordinates to shared layout
 * helpers. Calls made later lie over earlier ones, so the pictures come before the panel frame and
 * the clickable words come after the text they sit on. The text marks its highlighted words in the
 * markup, and separate link and label calls then place the same words at matching coordinates. A
 * change of wording, line breaks or text box therefore has to be carried over to those calls by
 * hand.
 */
#include "pages/audio/audio_pages.h"

#include "pages/audio/audio_path.h"
#include "pages/body/body.h"
#include "pages/body/glossary.h"

namespace veloran {

// The electrostatic (condenser) microphone.
Form105::Form105(Program& program)
    : Page(105, &program)
{
    microphoneHead(*this, {.caption = QStringLiteral("ELEKTROSTATICKÉ"), .subtitle = QStringLiteral("> KONDENZÁTOROVÉ"),
                           .subtitleX = 363});

    loadedImage(*this, {392, 160, 319, 376}, QStringLiteral("data\\audio016.bmp"));
    loadedImage(*this, {760, 122, 244, 342}, QStringLiteral("data\\audio015.jpg"));
    loadedImage(*this, {21, 527, 585, 228}, QStringLiteral("data\\audio018.jpg"));
    // Listed after the pictures it encloses, so they show through it.
    mainPanelFrame(*this, {20, 141, 714, 607}, true);
    levelBand(*this, {.left = 36, .right = 735});

    // The highlights stand a little more than one pitch apart: the text starts
    // a pixel down and its paragraphs are set apart, so each word is under its box.
    TextStyle body;
    body.top = 1;
    body.paragraphGap = 4;
    // The empty line splits the markup into two paragraphs, and that is where the gap of 4 is
    // added. Everything below it, including the label for the capacitance term, moves if the gap
    // changes.
    textPicture(*this, {.box = {43, 166, 278, 328}, .style = body, .markup = uR"(
        \drop{E}lektrostatický mikrofon pracuje
        s využitím \at{97}[elektrostatického měniče].
        Tvoří jej dvojice kovových, vzájemně
        elektricky odizolovaných \at{159}\span{54}[elektrod]: pevná
        _zadní elektroda_ a těsně před ní
        napjatá kovová nebo pokovená fólie,
        která tvoří _membránu_. Uspořádání
        elektrod tak plní funkci
        \at{0}\span{91}[kondenzátoru], k jehož činnosti je
        nutné stejnosměrné *polarizační napětí*
        30 až 200 V.

        \drop{D}opadající zvukové vlny
        rozkmitají membránu, a tím mění
        vzdálenost mezi elektrodami.
        Kondenzátor tak v rytmu zvuku mění
        i svou \at{42}\span{58}[kapacitu]. Změny náboje
        vyvolávají proud, který na sériovém
        rezistoru _R_ vytváří úbytek napětí
        odpovídající zvukovému signálu.)"});
    activeLink(*this, {.box = {138, 184, 160, 16}, .word = QStringLiteral("elektrostatického měniče"), .target = 506});
    // The markup offset counts from the left of the text box: 43 + 159 = 202, and the label starts
    // one pixel earlier at 201. Its width is the span of 54 plus one pixel on either side, 56.
    glossaryLabel(*this, {.box = {201, 215, 56, 16}, .word = QStringLiteral("elektrod"),
                          .hint = explanation(Term::Electrode)});
    activeLink(*this, {.box = {41, 298, 93, 16}, .word = QStringLiteral("kondenzátoru"), .target = 520});
    glossaryLabel(*this, {.box = {84, 429, 60, 16}, .word = QStringLiteral("kapacitu"),
                          .hint = explanation(Term::Capacitance)});

    figureCaption(*this, {777, 473}, QStringLiteral("Obr. Elektrostatický mikrofon"));
    // The spec has a position and width but no height, so the boxes below are spaced by hand.
    // Three items here take 78 px, from 544 to 622; another item means moving both following boxes
    // down.
    advantages(*this, {.at = {733, 544}, .width = 272,
                       .items = {QStringLiteral("- vyrovnaná kmitočtová charakteristika"), QStringLiteral("- vysoká citlivost"),
                                 QStringLiteral("- velmi nízké zkreslení")}});
    disadvantages(*this, {.at = {733, 622}, .width = 272, .items = {QStringLiteral("- nutnost napájení")}});
    useBar(*this, {.at = {733, 670}, .width = 271,
                   .items = {QStringLiteral("- ve studiové technice"), QStringLiteral("- pro měřící účely"),
                             QStringLiteral("- pro profesionální účely")}});
}

} // namespace veloran
