/*
 * Builds the capacitor page in its constructor, from the chrome and content path down through the
 * introduction, the capacitance box and the two connection columns to the circuit symbol.
 * Everything stands at fixed coordinates, and glossary labels lie over words that the text
 * pictures mark with an offset, so text and labels must be edited together.
 */
#include "pages/physics/physics_pages.h"

#include "pages/body/body.h"
#include "pages/body/concept_window.h"
#include "pages/body/glossary.h"

namespace veloran {

// Capacitors: construction, dielectrics, capacitance, series and parallel
// connection; laid out as the coil window, its twin.
Form520::Form520(Program& program)
    : Page(520, &program)
{
    conceptChrome(*this);
    connectorDown(*this, {11, 48}, 160);
    conceptPath(*this, {.caption = QStringLiteral("KONDENZÁTORY"), .subtitle = QStringLiteral("> CAPACITOR")});

    textPicture(*this, {.box = {40, 80, 607, 52}, .markup = uR"(
        \drop{K}ondenzátor je dvojpólová součástka, jejíž vodivé elektrody jsou od sebe odděleny
        \at{33}[dielektrikem] a tvar těchto \at{199}[elektrod] bývá nejčastěji deskový. Dielektrikem
        může být vrstvička oxidu (obr. 1), keramika (obr. 2), vzduch, papír, slída, plastová fólie apod.)"});
    // The marked word stands at x = 40 + 33 = 73, and the label starts 3 px before it. Its y is 80
    // + 17 = 97, the second line of text.
    glossaryLabel(*this, {.box = {70, 97, 82, 16}, .word = QStringLiteral("dielektrikem"),
                          .hint = explanation(Term::Dielectric)});
    // Same second line: 40 + 199 = 239, with the label starting 4 px earlier at 235.
    glossaryLabel(*this, {.box = {235, 97, 58, 16}, .word = QStringLiteral("elektrod"),
                          .hint = explanation(Term::Electrode)});

    // Ends at x = 658 + 196 = 854, the right edge that the section bar, the property box and the
    // lower photo also keep.
    loadedImage(*this, {658, 72, 196, 150}, QStringLiteral("data\\fyzika034.jpg"));
    figureCaption(*this, {615, 191}, QStringLiteral("Obr. 1"));
    captionLine(*this, {502, 207}, QStringLiteral("Elektrolytické kondenzátory"));
    arrowIcon(*this, {659, 206}, artwork::Direction::Left);
    loadedImage(*this, {20, 160, 269, 192}, QStringLiteral("data\\fyzika035.bmp"));

    sectionBar(*this, {312, 254}, QStringLiteral("CHARAKTERISTICKÉ VLASTNOSTI"), 542);
    // The text box is inset 9 px from the frame's top left corner, 312 to 321 and 286 to 295,
    // which keeps the text off the border.
    propertyBox(*this, {.box = {312, 286, 542, 108}, .caption = QStringLiteral("KAPACITA C"),
                        .markup = uR"(
        \drop{Z}ákladní vlastností kondenzátoru je jeho kapacita _C_, jejíž jednotkou je farad (F).
        Kapacita vyjadřuje schopnost kondenzátoru hromadit na elektrodách
        \at{2}[volný náboj] a udržet ho. Roste s plochou elektrod a permitivitou dielektrika
        a klesá s jejich vzdáleností. Je dána podílem náboje _Q_ na elektrodách
        a napětí _U_ mezi vývody kondenzátoru: _C_ = \frac{_Q_}{_U_})",
                        .textBox = QRect(321, 295, 526, 94)});
    // Measured from the inner text box, not the frame: 321 + 2 = 323, less 3 px, and 295 + 34 =
    // 329 for the third line.
    glossaryLabel(*this, {.box = {320, 329, 78, 16}, .word = QStringLiteral("volný náboj"),
                          .hint = explanation(Term::FreeCharge)});

    // Closes the right side of the bar and the box below it as one block: it starts at the bar's
    // top, 254, and ends at 254 + 140 = 394, the bottom of the box at 286 + 108.
    line(*this, {853, 254, 1, 140}, colors::black);

    connectionColumns(*this, QStringLiteral("SPOJOVÁNÍ KONDENZÁTORŮ"), QStringLiteral("data\\fyzika036.bmp"),
                      QStringLiteral("data\\fyzika037.bmp"));
    // In series the reciprocals add up, in parallel the capacitances: the
    // other way round from coils.
    reciprocalSum(*this, {92, 563}, QStringLiteral("C"), {3, 33, 68, 130});
    // Two capacitors of 10 µF give 20 µF by this sum, but 5 µF by the reciprocal formula in the
    // other column.
    textPicture(*this, {.box = {395, 571, 160, 20}, .markup = uR"(
        _C_ = _C_\sub{1} + _C_\sub{2} + … + _C_\sub{n})"});

    loadedImage(*this, {616, 410, 238, 200}, QStringLiteral("data\\fyzika038.jpg"));
    // Sits 25 px right of and 10 px below the photo's corner, so it has to move with the photo.
    captionOverPhoto(*this, {641, 420}, QStringLiteral("Obr. 2 Elektrolyt. a keramické kond."));

    // The circuit symbol is the last picture the window loads.
    loadedImage(*this, {416, 144, 75, 31}, QStringLiteral("data\\fyzika033.bmp"));
    // Leaves 5 px around the symbol on each side: 75 + 10 = 85 wide and 31 + 10 = 41 high.
    symbolHighlight(*this, {411, 139, 85, 41});
}

} // namespace veloran
