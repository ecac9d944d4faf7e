/*
 * Composes page 108 in its constructor from literal coordinates. The text comes first and its
 * three links are then laid over the bracketed words, each leading to another page by number;
 * pictures and summary boxes fill the rest of the panel and the column beside it. No word here has
 * a glossary hint.
 */
#include "pages/audio/audio_pages.h"

#include "pages/audio/audio_path.h"
#include "pages/body/body.h"

namespace veloran {

// The electromagnetic microphone.
Form108::Form108(Program& program)
    : Page(108, &program)
{
    microphoneHead(*this, {.caption = QStringLiteral("ELEKTROMAGNETICKÉ")});
    mainPanelFrame(*this, {20, 139, 565, 609});
    levelBand(*this, {.left = 26, .right = 586});

    textPicture(*this, {.box = {30, 161, 546, 85}, .markup = uR"(
        \drop{E}lektromagnetický mikrofon je založen na principu \at{343}\span{195}[elektromagnetického měniče].
        Svou konstrukcí je obdobou \at{211}\span{204}[elektrodynamického mikrofonu], avšak
        \span{36}[cívka] je zde pevná a není spojena s membránou. Pohyb _kotvy_ spojené
        s _membránou_ (nebo pohyb samotné membrány) mění _magnetický tok_
        procházející cívkou, a tím se v cívce indukuje *napětí*.)"});
    activeLink(*this, {.box = {372, 162, 197, 16}, .word = QStringLiteral("elektromagnetického měniče"), .target = 505});
    activeLink(*this, {.box = {240, 179, 204, 16}, .word = QStringLiteral("elektrodynamického mikrofonu"), .target = 104});
    // The word opens its line, so the markup has a span but no offset. The link starts at 28, two
    // pixels left of the text box at 30, and ends at 67, one pixel past the span's end at 66.
    activeLink(*this, {.box = {28, 195, 39, 16}, .word = QStringLiteral("cívka"), .target = 502});

    loadedImage(*this, {48, 264, 499, 215}, QStringLiteral("data\\audio036.bmp"));
    loadedImage(*this, {604, 115, 400, 263}, QStringLiteral("data\\audio035.jpg"));
    // One caption serves both photos: it lies between the upper one, ending at 115 + 263 = 378,
    // and the lower one, starting at 426.
    figureCaption(*this, {621, 387}, QStringLiteral("Obr. Elektromagnetické mikrofony"));
    loadedImage(*this, {604, 426, 400, 295}, QStringLiteral("data\\audio037.jpg"));
    loadedImage(*this, {20, 514, 263, 226}, QStringLiteral("data\\audio038.jpg"));

    // The boxes end at 308 + 278 = 586, in line with the level band's right end. Two items take 62
    // px before the next box at 641.
    advantages(*this, {.at = {308, 579}, .width = 278,
                       .items = {QStringLiteral("- malé rozměry"), QStringLiteral("- nízká cena")}});
    disadvantages(*this, {.at = {308, 641}, .width = 278, .items = {QStringLiteral("- kmitočtový rozsah 300-5000 Hz")}});
    useBar(*this, {.at = {308, 686}, .width = 277,
                   .items = {QStringLiteral("- vhodný pro přenos řeči"), QStringLiteral("- v naslouchadlech")}});
}

} // namespace veloran
