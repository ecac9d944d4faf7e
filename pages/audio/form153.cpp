/*
 * Composes page 153 in its constructor around a vertical run of connectors that leads from the
 * text panel through a ring down to the bar of uses. The pieces meet only because their literal
 * coordinates agree, so a change in the panel's height or the bar's position has to be followed by
 * the connectors. The photos stand on either side of that run.
 */
#include "pages/audio/audio_pages.h"

#include "pages/audio/audio_path.h"
#include "pages/body/body.h"

namespace veloran {

using artwork::Direction;

// The piezoelectric loudspeaker.
Form153::Form153(Program& program)
    : Page(153, &program)
{
    loudspeakerHead(*this, QStringLiteral("PIEZOELEKTRICKÉ"), 195);
    // Starts at the panel's bottom edge, 205 + 103 = 308, and ends 11 px inside the ring, whose
    // top is at 379.
    connectorDown(*this, {528, 308}, 390);
    connectorRing(*this, {447, 379, 180, 180});
    // Mirrors the upper connector: it starts 11 px above the ring's bottom, 379 + 180 = 559, and
    // ends at 644, the top of the bar.
    connectorDown(*this, {528, 548}, 644);

    mainPanelFrame(*this, {20, 205, 669, 103});
    levelBand(*this, {.left = 32, .right = 690, .y = 195, .icon = {11, 190}});
    textPicture(*this, {.box = {35, 219, 641, 86}, .markup = uR"(
        \drop{P}iezoelektrické reproduktory patří mezi *přímo vyzařující* reproduktory; používají se jako
        středotónové či vysokotónové. Pracují na principu \at{350}[piezoelektrického měniče], v němž
        elektrické pole vyvolává v piezoelektrickém materiálu mechanické napětí. Vzniklé síly materiál
        deformují, například prohýbají tenkou destičku, a vhodné uspořádání mění tuto deformaci
        na výchylku kmitacího systému, tedy membrány, která pak vyzařuje zvuk.)"});
    activeLink(*this, {.box = {384, 237, 162, 16}, .word = QStringLiteral("piezoelektrického měniče"), .target = 507});

    photoFrame(*this, {20, 339, 330, 250});
    loadedImage(*this, {25, 344, 320, 240}, QStringLiteral("data\\audio050.jpg"));
    loadedImage(*this, {704, 114, 300, 400}, QStringLiteral("data\\audio049.jpg"));
    // Both captions keep the same distance from their picture's corner: 17 px in and 9 px below,
    // here 20 + 17 = 37 and 339 + 250 + 9 = 598, measured from the frame.
    figureCaption(*this, {37, 598}, QStringLiteral("Obr. Piezoelektrický reproduktor"));
    figureCaption(*this, {721, 523}, QStringLiteral("Obr. Vysokotónový piezoelektrický reproduktor"));
    // The arrows lie in the lower left corner, 1 px in and 20 px above the bottom edge, pointing
    // down to the captions.
    arrowIcon(*this, {21, 569}, Direction::Down);
    arrowIcon(*this, {705, 494}, Direction::Down);

    useBar(*this, {.at = {389, 644}, .width = 295,
                   .items = {QStringLiteral("- kvalitní vysokotónové reproduktory"), QStringLiteral("- středotónové reproduktory"),
                             QStringLiteral("- sirény, akustická signalizace")}});
}

} // namespace veloran
