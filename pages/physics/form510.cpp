/*
 * Builds the page on diodes: introduction and symbol on top, the one-way conductivity across the
 * full width, and below it a column of buttons for the diode kinds beside a panel on forward and
 * reverse bias. The buttons come from a local table that also lists kinds without a page; for
 * these the loop sets a marker instead of an action. The column and the panel share the width, so
 * their x values depend on each other.
 */
#include "pages/physics/physics_pages.h"

#include "pages/body/body.h"
#include "pages/body/concept_window.h"
#include "pages/body/glossary.h"

namespace veloran {

namespace {

// One entry of the column; x is 11 for all of them and is added in the loop.
struct Kind {
    int y;  // of the box
    const char16_t* caption;
    // Null when the kind has no subtitle.
    const char16_t* subtitle;
    // Starts 8 pixels above y and is 33 high, or 41 with a subtitle. Left empty when target is -1,
    // since the loop then doesn't read it.
    QRect clickArea;
    int target;  // -1: named in the tree, with no window of its own
};

} // namespace

// Diodes: the PN junction and its one-way conductivity, forward and reverse
// bias, and the tree of the diode kinds.
Form510::Form510(Program& program)
    : Page(510, &program)
{
    conceptChrome(*this);
    // Trunk of the tree: it ends at y 561, the box of the last kind, so a further kind below needs
    // a longer band.
    connectorDown(*this, {11, 48}, 561);
    conceptPath(*this, {.caption = QStringLiteral("DIODY"), .subtitle = QStringLiteral("> DIODE")});

    loadedImage(*this, {556, 64, 290, 92}, QStringLiteral("data\\fyzika022.jpg"));
    maskFrame(*this, {544, 58, 310, 105});
    figureCaption(*this, {475, 145}, QStringLiteral("Obr. Dioda"));
    arrowIcon(*this, {545, 145}, artwork::Direction::Left);

    textPicture(*this, {.box = {40, 80, 492, 36}, .markup = uR"(
        \drop{D}iody jsou dvojpólové polovodičové součástky, jejichž
        základem je přechod PN mezi polovodičem typu P a typu N.)"});
    loadedImage(*this, {203, 121, 128, 37}, QStringLiteral("data\\fyzika023.bmp"));
    symbolHighlight(*this, {198, 116, 138, 47});

    sectionBar(*this, {28, 178}, QStringLiteral("CHARAKTERISTICKÉ VLASTNOSTI"), 826);
    // The text gets its own box, which ends at 220 + 36 = 256, because the panel's band crosses
    // the lower part of this box at y 263.
    propertyBox(*this, {.box = {28, 210, 826, 63}, .caption = QStringLiteral("JEDNOSMĚRNÁ ELEKTRICKÁ VODIVOST"),
                        .markup = uR"(
        \drop{Z}ákladní vlastností polovodičové diody je *jednosměrná elektrická vodivost*: proud jí prochází
        jen jedním směrem, od anody ke katodě. Tuto vlastnost jí dávají vlastnosti přechodu PN.)",
                        .textBox = QRect(38, 220, 806, 36)});

    // Starts at x 168 to leave the left column to the buttons, whose widest click area ends at 11
    // + 147 = 158. Its top, 272, lies on the last row of the property box (210 + 63 = 273).
    conceptPanel(*this, {.top = 272, .bandY = 263, .left = 168, .bandLeft = 192, .iconX = 158, .iconY = 260});

    loadedImage(*this, {184, 291, 237, 188}, QStringLiteral("data\\fyzika024.bmp"));
    figureCaption(*this, {447, 433}, QStringLiteral("Obr. 1"));
    textPicture(*this, {.box = {445, 291, 394, 102}, .markup = uR"(
        \drop{J}e-li dioda zapojena podle obr. 1, kladný
        pól zdroje vytěsní \at{142}[díry] z oblasti P k oblasti N
        a záporný pól zdroje naopak vtlačí volné \at{264}[elektrony]
        z oblasti N do oblasti P. Přechod se zaplaví pohyblivými
        nosiči náboje, jeho odpor prudce klesne a diodou
        prochází proud: přechod je polarizován v *propustném směru*.)"});
    // Second line of the text, 291 + 17 = 308; the word begins at 445 + 142 = 587 and the label 3
    // pixels before it.
    glossaryLabel(*this, {.box = {584, 308, 30, 16}, .word = QStringLiteral("díry"),
                          .hint = explanation(Term::Hole)});
    glossaryLabel(*this, {.box = {706, 325, 64, 16}, .word = QStringLiteral("elektrony"),
                          .hint = explanation(Term::Electron)});

    textPicture(*this, {.box = {184, 497, 393, 102}, .markup = uR"(
        \drop{J}e-li dioda zapojena podle obr. 2, přitahuje
        zdroj blíž k \at{99}[elektrodám] volné nosiče náboje: kladný pól
        elektrony, záporný pól díry. Nosiče se od přechodu
        vzdalují a jeho odpor prudce vzroste. Přechod je
        polarizován v *závěrném směru* a kromě nepatrného
        zbytkového (závěrného) proudu jím proud neprochází.)"});
    glossaryLabel(*this, {.box = {281, 514, 75, 16}, .word = QStringLiteral("elektrodám"),
                          .hint = explanation(Term::Electrode)});
    loadedImage(*this, {593, 412, 237, 188}, QStringLiteral("data\\fyzika025.bmp"));
    figureCaption(*this, {550, 586}, QStringLiteral("Obr. 2"));

    const Kind kinds[] = {
        {337, u"FOTO", nullptr, {11, 329, 73, 33}, 513},
        {393, u"LED", u"> LIGHT EMITTING DIODE", {11, 385, 147, 41}, 511},
        {449, u"LASEROVÉ", nullptr, {11, 441, 111, 33}, 512},
        {505, u"ZENEROVY", nullptr, {}, -1},
        {561, u"VARIKAPY", nullptr, {}, -1},
    };
    for (const Kind& kind : kinds) {
        // Made anew for each row, so that a subtitle or an action can't carry over to the next
        // kind. The LED row, for example, gets its box at (11, 393), a subtitle, a click area from
        // y 385 and page 511.
        TopicButtonSpec button{.box = {11, kind.y}, .caption = QString::fromUtf16(kind.caption)};
        if (kind.subtitle) {
            button.subtitle = QString::fromUtf16(kind.subtitle);
            // Our face sets the subtitle wider than the column: in a box of
            // one line that ends before the column's edge it is set narrower.
            button.subtitleWrap = {128, 12};
        }
        // The -1 must not reach switchTo, as it is no page number.
        if (kind.target < 0) {
            button.marker = Marker::OnRoute;
        } else {
            button.onClick = Action::switchTo(kind.target);
            button.clickArea = kind.clickArea;
        }
        topicButton(*this, button);
    }
}

} // namespace veloran
