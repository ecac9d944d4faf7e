/*
 * Describes the piezoelectric transducer: an introduction above the panel, and inside it one text
 * for both directions, three figures and a short text on paired plates. The figures are fitted
 * closely around the texts, so lengthening a text means checking the captions and pictures next to
 * it.
 */
#include "pages/physics/physics_pages.h"

#include "pages/body/body.h"
#include "pages/body/concept_window.h"
#include "pages/physics/transducer_head.h"

namespace veloran {

// The piezoelectric transducer: a crystal plate and its twins.
Form507::Form507(Program& program)
    : Page(507, &program)
{
    transducerHead(*this, QStringLiteral("PIEZOELEKTRICKÉ"), 111);

    textPicture(*this, {.box = {304, 68, 553, 35}, .markup = uR"(
        \drop{P}iezoelektrické měniče využívají piezoelektrických vlastností krystalů
        některých látek, například křemene nebo Seignettovy soli.)"});

    // The band at 111 matches the head's and runs below the introduction, which ends at 68 + 35 =
    // 103.
    conceptPanel(*this, {.top = 120, .bandY = 111});

    // Blank lines set the formulas apart, and the shared offset 240 puts both at x 512. The box
    // starts at 272, clear of the first picture, which ends at 32 + 217 = 249.
    textPicture(*this, {.box = {272, 136, 564, 213}, .markup = uR"(
        \drop{P}ři příjmu zvuku se využívá toho, že deformací destičky vyříznuté
        z krystalu ve vhodném směru vznikne na jejích plochách elektrický náboj.
        Ten je úměrný působící síle, a tedy i výchylce _y_. Napětí, které
        odebíráme z vodivých polepů na těchto plochách, je

        \at{240}_u_ = _k_ · _y_,

        kde konstanta _k_ závisí na materiálu a rozměrech destičky.

        \drop{P}ři vysílání zvuku je tomu naopak: elektrické pole přivedeného
        napětí krystal deformuje a destička působí na okolí silou

        \at{240}_F_ = _k_ · _u_.)"});

    loadedImage(*this, {32, 136, 217, 251}, QStringLiteral("data\\fyzika012.bmp"));
    figureCaption(*this, {250, 362}, QStringLiteral("Obr. 1"));
    captionLine(*this, {250, 378}, QStringLiteral("Piezoelektrický měnič - přijímač"));
    // Starts at y 384, three rows above the end of the first picture (136 + 251 = 387), so the two
    // rectangles overlap there.
    loadedImage(*this, {40, 384, 185, 212}, QStringLiteral("data\\fyzika013.bmp"));
    figureCaption(*this, {256, 563}, QStringLiteral("Obr. 2"));
    captionLine(*this, {256, 579}, QStringLiteral("Piezoelektrický měnič - vysílač"));
    loadedImage(*this, {592, 384, 248, 209}, QStringLiteral("data\\fyzika014.bmp"));
    figureCaption(*this, {549, 563}, QStringLiteral("Obr. 3"));
    captionLine(*this, {452, 579}, QStringLiteral("Piezoelektrická dvojčata"));

    // Fits between its neighbours: it ends at x 580, before the third picture at 592, and at y
    // 549, before the captions at 563.
    textPicture(*this, {.box = {240, 464, 340, 85}, .markup = uR"(
        \drop{P}ro větší napětí nebo výchylku se destičky
        spojují do dvojic, tzv. dvojčat (obr. 3). Slepí se
        tak, aby se jejich napětí (při příjmu) nebo
        výchylky (při vysílání) sčítaly.)"});
}

} // namespace veloran
