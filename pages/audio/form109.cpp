/*
 * Composes page 109 in its constructor, with the drawing and text inside the main panel and a
 * framed photo reaching out below it. Order matters where things overlap: the large photo follows
 * its frame, the small one precedes its mask, and the link and label follow the text whose words
 * they cover.
 */
#include "pages/audio/audio_pages.h"

#include "pages/audio/audio_path.h"
#include "pages/body/body.h"
#include "pages/body/glossary.h"

namespace veloran {

// The piezoelectric (crystal) microphone.
Form109::Form109(Program& program)
    : Page(109, &program)
{
    microphoneHead(*this, {.caption = QStringLiteral("PIEZOELEKTRICKÉ"), .subtitle = QStringLiteral("> KRYSTALOVÉ"),
                           .subtitleX = 363});
    mainPanelFrame(*this, {20, 139, 765, 446});
    levelBand(*this, {.left = 26, .right = 786});

    loadedImage(*this, {30, 176, 324, 343}, QStringLiteral("data\\audio040.bmp"));
    // A phrase that runs over a line end is marked again on the next line, as with the two
    // emphasised words for the crystal.
    textPicture(*this, {.box = {374, 174, 399, 102}, .markup = uR"(
        \drop{P}iezoelektrický mikrofon pracuje na principu
        \at{31}[piezoelektrického měniče]. Jeho _membrána_ je
        spojena přes _převodní můstek_ s _piezoelektrickým_
        _krystalem_. Krystal namáhaný tlakem zvukových vln
        se deformuje a na jeho protilehlých plochách vzniká
        elektrické *napětí*, jež se poté snímá kovovými \at{298}\span{79}[elektrodami].)"});
    activeLink(*this, {.box = {403, 191, 162, 16}, .word = QStringLiteral("piezoelektrického měniče"), .target = 507});
    glossaryLabel(*this, {.box = {671, 256, 79, 16}, .word = QStringLiteral("elektrodami"),
                          .hint = explanation(Term::Electrode)});

    photoFrame(*this, {354, 315, 431, 363});
    loadedImage(*this, {371, 338, 400, 320}, QStringLiteral("data\\audio039.jpg"));
    loadedImage(*this, {806, 138, 191, 174}, QStringLiteral("data\\audio041.jpg"));
    // The mask comes after its photo so that it lies on top, and leaves the same 7 px on every
    // side: 806 - 799 on the left and 1004 - 997 on the right.
    maskFrame(*this, {799, 131, 205, 188});
    figureCaption(*this, {816, 328}, QStringLiteral("Obr."));
    // The caption is made of two separate pieces, this line lying 16 px under the first. Move them
    // together.
    text(*this, {.at = {817, 344}, .caption = QStringLiteral("Piezoelektrické mikrofony"), .font = arial(-12)});

    disadvantages(*this, {.at = {20, 576}, .width = 318,
                          .items = {QStringLiteral("- kmitočtový rozsah 60-10000 Hz"), QStringLiteral("- poměrně velké zkreslení"),
                                    QStringLiteral("- nevyrovnaná kmitočtová charakteristika")}});
    // The bar takes running text here instead of items. The text box is in page coordinates, not
    // relative to the bar: 27 is 20 + 7 and 675 is 653 + 22, so moving the bar means changing
    // both.
    useBar(*this, {.at = {20, 653}, .width = 317, .text = TextPictureSpec{.box = {27, 675, 307, 69}, .markup = uR"(
        Na tomto principu se vyrábějí přesné
        bezmembránové mikrofony pro snímání
        zvuku pod vodou. Některé z nich pracují
        i v hloubkách přes 1000 metrů.)"}});
}

} // namespace veloran
