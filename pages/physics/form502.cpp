/*
 * Lays out the page on coils: an introduction, two pictures with the symbol between them, a
 * section on inductance, and the series and parallel connections with their formulas. Positions
 * are absolute; the upper right picture, the section and the last picture all end at x 854, so a
 * change to a width or an x there has to keep that edge.
 */
#include "pages/physics/physics_pages.h"

#include "pages/body/body.h"
#include "pages/body/concept_window.h"
#include "pages/body/glossary.h"

namespace veloran {

// Coils: construction, inductance, series and parallel connection.
Form502::Form502(Program& program)
    : Page(502, &program)
{
    conceptChrome(*this);
    // Reaches down to y 168, the top of the first picture, which begins just to the right of the
    // band at x 20.
    connectorDown(*this, {11, 48}, 168);
    conceptPath(*this, {.caption = QStringLiteral("CÍVKY"), .subtitle = QStringLiteral("> INDUKTOR")});

    textPicture(*this, {.box = {40, 80, 604, 69}, .markup = uR"(
        \drop{C}ívka je dvojpólová součástka, kterou tvoří závity izolovaného \at{417}[vodiče],
        které jsou navinuty do spirály (obr. 2) nebo v jedné či více vrstvách (obr. 1).
        Závity jsou samonosné, nebo jsou navinuty na kostře z \at{351}\span{53}[izolantu], do níž lze
        vložit feromagnetické jádro; tak lze dosáhnout indukčnosti desítek až stovek mH.)"});
    glossaryLabel(*this, {.box = {455, 81, 43, 16}, .word = QStringLiteral("vodiče"),
                          .hint = explanation(Term::Conductor)});
    glossaryLabel(*this, {.box = {390, 113, 55, 16}, .word = QStringLiteral("izolantu"),
                          .hint = explanation(Term::Insulator)});

    loadedImage(*this, {20, 168, 271, 183}, QStringLiteral("data\\fyzika015.bmp"));
    loadedImage(*this, {654, 48, 200, 197}, QStringLiteral("data\\fyzika016.jpg"));
    figureCaption(*this, {611, 207}, QStringLiteral("Obr. 1"));
    captionLine(*this, {461, 223}, QStringLiteral("Cívky navinuté na kostře s jádrem"));
    arrowIcon(*this, {655, 208}, artwork::Direction::Left);
    loadedImage(*this, {360, 176, 75, 30}, QStringLiteral("data\\fyzika018.bmp"));
    // Leaves 5 pixels around the symbol on each side: 360 - 5 = 355, and 75 + 10 = 85.
    symbolHighlight(*this, {355, 171, 85, 40});

    sectionBar(*this, {312, 254}, QStringLiteral("CHARAKTERISTICKÉ VLASTNOSTI"), 542);
    propertyBox(*this, {.box = {312, 286, 542, 108}, .caption = QStringLiteral("INDUKČNOST L"),
                        .markup = uR"(
        \drop{Z}ákladní a nejdůležitější vlastností jakékoli cívky je \at{341}\span{71}[indukčnost] _L_.
        Jednotkou indukčnosti je henry (H). Závisí na počtu závitů
        a na jejich uspořádání (tvaru a rozměrech cívky) a zvětší ji feromagnetické
        jádro. Indukčnost je dána podílem magnetického toku cívky a proudu,
        který prochází jejími vývody: _L_ = \frac{Φ}{_I_})",
                        .textBox = QRect(321, 294, 526, 94)});
    // The offset counts from textBox, not from the box around it: 321 + 341 = 662, and the label
    // begins one pixel earlier. The word stands on the first line, so y is just one below the top
    // of textBox.
    glossaryLabel(*this, {.box = {661, 295, 73, 16}, .word = QStringLiteral("indukčnost"),
                          .hint = explanation(Term::Inductance)});

    // Closes the section on the right: x is 312 + 542 - 1 = 853, and 254 + 140 = 394 is where the
    // box ends.
    line(*this, {853, 254, 1, 140}, colors::black);

    connectionColumns(*this, QStringLiteral("SPOJOVÁNÍ CÍVEK"), QStringLiteral("data\\fyzika019.bmp"),
                      QStringLiteral("data\\fyzika020.bmp"));

    // The sum for coils in series without mutual coupling: 2 mH and 3 mH give 5 mH. In parallel
    // the reciprocals add, and the same two give 1.2 mH.
    textPicture(*this, {.box = {99, 571, 160, 20}, .markup = uR"(
        _L_ = _L_\sub{1} + _L_\sub{2} + … + _L_\sub{n})"});
    reciprocalSum(*this, {391, 563}, QStringLiteral("L"), {3, 30, 62, 121});

    loadedImage(*this, {616, 410, 238, 200}, QStringLiteral("data\\fyzika021.jpg"));
    captionOverPhoto(*this, {641, 590}, QStringLiteral("Obr. 2 Spirálovitá cívka"));
}

} // namespace veloran
