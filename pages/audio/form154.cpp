#include "pages/audio/audio_pages.h"

#include "pages/audio/audio_path.h"
#include "pages/body/body.h"

namespace veloran {

using artwork::Direction;

// The electrostatic loudspeaker: the frame of a kind page still without its
// content. Nothing leads here, and its root entry does nothing.
Form154::Form154(Program& program)
    : Page(154, &program)
{
    contentChrome(*this, branchPageChrome());
    connectorDown(*this, {388, 86}, 195);
    PathEntry root = audioRootEntry();
    root.page = number();  // an entry of its own page is dead
    contentPath(*this, {.entries = {root, speakersEntry(), {.box = {388, 69}, .caption = QStringLiteral("ELEKTROSTATICKÉ"),
                                                            .page = number()}}});
    clickArea(*this, {.box = *root.clickArea});

    mainPanelFrame(*this, {20, 205, 669, 95});
    levelBand(*this, {.left = 32, .right = 690, .y = 195, .icon = {11, 186}});
    photoFrame(*this, {19, 331, 330, 250});
    figureCaption(*this, {35, 593}, QStringLiteral("Piezoelektrický reproduktor"));
    figureCaption(*this, {720, 524}, QStringLiteral("Vysokotónový piezoelektrický reproduktor"));
    arrowIcon(*this, {20, 561}, Direction::Down);
    arrowIcon(*this, {705, 494}, Direction::Down);

    useBar(*this, {.at = {405, 592}, .width = 343,
                   .items = {QStringLiteral("- kvalitní vysokotónové reproduktory"), QStringLiteral("- středotónové reproduktory")}});
}

} // namespace veloran
