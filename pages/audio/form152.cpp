/*
 * Composes page 152 in its constructor: an introduction, a panel with the explanation and a
 * drawing, and photos that reach over the panel's edges. Stacking follows the order in which items
 * are created, while the order of loading is set separately for the two overlapping pictures. The
 * links over the explanation, and the white caption over a photo, rely on being created after what
 * they cover.
 */
#include "pages/audio/audio_pages.h"

#include "pages/audio/audio_path.h"
#include "pages/body/body.h"

namespace veloran {

using artwork::Direction;

// The pressure (horn) loudspeaker.
Form152::Form152(Program& program)
    : Page(152, &program)
{
    loudspeakerHead(*this, QStringLiteral("TLAKOVÉ"), 140);

    textPicture(*this, {.box = {176, 142, 605, 33}, .markup = uR"(
        \drop{T}lakové reproduktory patří mezi *nepřímo vyzařující* reproduktory. Používají se
        jako středotónové a především jako vysokotónové reproduktory.)"});

    mainPanelFrame(*this, {20, 195, 984, 398});
    // The band's end at 841 lies behind the tweeter's picture, which starts at 804 and is created
    // later, so it does not show as a loose end.
    levelBand(*this, {.left = 32, .right = 841, .y = 185, .icon = {11, 180}});

    // One line lower by a pixel, so the three highlighted words sit under their highlights.
    TextStyle lower;
    lower.top = 1;
    textPicture(*this, {.box = {35, 219, 342, 231}, .style = lower, .markup = uR"(
        \drop{T}lakový reproduktor se skládá z _magnetického_
        _obvodu_, _membrány_, _pohyblivé \at{222}[cívky]_, _tlakové_
        _komory_ a _zvukovodu_ (trychtýře). Princip činnosti
        je v podstatě stejný jako u elektrodynamického \at{300}[přímo]
        [vyzařujícího reproduktoru], jeho membrána,
        obvykle duralový vrchlík, je však uzavřena
        v tlakové komoře. Vzduch v komoře membránu
        tlumí, takže reproduktor snese větší výkon.
        Tlakové změny procházejí otvory v komoře
        do zvukovodu. Ten přizpůsobuje malou
        membránu velkému objemu okolního vzduchu,
        a proto má tlakový reproduktor mnohem
        větší *účinnost* než reproduktor přímo
        vyzařující. To je hlavní důvod jeho použití.)"});
    // The offset gives 35 + 222 = 257, and the link starts one pixel before it.
    activeLink(*this, {.box = {256, 237, 34, 16}, .word = QStringLiteral("cívky"), .target = 502});
    // The phrase breaks across two lines: each half leads to the same page.
    activeLink(*this, {.box = {333, 269, 41, 16}, .word = QStringLiteral("přímo"), .target = 151});
    // This half opens its line, so it has no offset and starts at 34, one pixel left of the text
    // box. Keep both targets equal if the page number changes.
    activeLink(*this, {.box = {34, 286, 163, 16}, .word = QStringLiteral("vyzařujícího reproduktoru"), .target = 151});

    photoFrame(*this, {73, 481, 251, 251});
    loadedImage(*this, {75, 488, 240, 240}, QStringLiteral("data\\audio046.jpg"));
    // The tweeter's photo lies over the edge of the drawing, though it loads first.
    Image& drawing = image(*this, {.box = {429, 224, 438, 330}});
    // The drawing reaches to 429 + 438 = 867, so the two share a strip 63 px wide. Creating the
    // image and adding its load are separate steps here because a single call for both would tie
    // the stacking order to the loading order.
    Image& tweeter = image(*this, {.box = {804, 106, 200, 318}});
    addPictureLoad(*this, tweeter, QStringLiteral("data\\audio045.jpg"));
    addPictureLoad(*this, drawing, QStringLiteral("data\\audio047.bmp"));
    loadedImage(*this, {767, 548, 237, 200}, QStringLiteral("data\\audio048.jpg"));

    figureCaption(*this, {351, 716}, QStringLiteral("Obr. Tlakový reproduktor (amplión)"));
    arrowIcon(*this, {304, 716}, Direction::Right);
    // White, because this caption lies on the tweeter's photo itself, which covers y from 106 to
    // 424. It has to be created after that image or it would be hidden.
    figureCaption(*this, {829, 385}, QStringLiteral("Obr."), colors::white);
    figureCaptionLines(*this, {813, 401}, {QStringLiteral("Vysokotónový tlakový reproduktor")}, colors::white);

    // The bar starts at 592, one pixel above the panel's bottom edge at 195 + 398 = 593, so the
    // two join without a gap.
    useBar(*this, {.at = {405, 592}, .width = 343,
                   .items = {QStringLiteral("- kvalitní vysokotónové reproduktory"), QStringLiteral("- středotónové reproduktory"),
                             QStringLiteral("- megafony a amplióny")}});
}

} // namespace veloran
