/*
 * Composes page 107 in its constructor: heading and panel first, then the text with one page link
 * and one glossary label laid over it, then the pictures and the summary boxes. The link and label
 * use literal coordinates that mirror the offsets in the markup, so the two must be edited
 * together.
 */
#include "pages/audio/audio_pages.h"

#include "pages/audio/audio_path.h"
#include "pages/body/body.h"
#include "pages/body/glossary.h"

namespace veloran {

// The ribbon microphone.
Form107::Form107(Program& program)
    : Page(107, &program)
{
    microphoneHead(*this, {.caption = QStringLiteral("PÁSKOVÉ")});
    mainPanelFrame(*this, {20, 134, 793, 614});
    levelBand(*this, {.left = 26, .right = 993});

    // The second offset restarts plain text after the link: 34 + 228 = 262, while the link ends at
    // 65 + 191 = 256. Without it the words following the highlight would not have a fixed start.
    textPicture(*this, {.box = {34, 166, 435, 134}, .markup = uR"(
        \drop{P}áskový mikrofon pracuje na principu
        \at{32}\span{191}[elektrodynamického měniče].\at{228}Tvoří jej
        silný trvalý _magnet_ s _pólovými nástavci_, v jejichž \at{315}\span{116}[magnetickém poli]
        je umístěna membrána – tenký _pásek_ zvlněné hliníkové fólie.

        \drop{P}ůsobením zvukových vln se pásek rozkmitá,
        a protože se pohybuje v magnetickém poli,
        indukuje se v něm *napětí*.)"});
    activeLink(*this, {.box = {65, 184, 191, 16}, .word = QStringLiteral("elektrodynamického měniče"), .target = 504});
    glossaryLabel(*this, {.box = {348, 200, 118, 16}, .word = QStringLiteral("magnetickém poli"),
                          .hint = explanation(Term::MagneticField)});

    loadedImage(*this, {488, 176, 284, 351}, QStringLiteral("data\\audio033.bmp"));
    loadedImage(*this, {29, 360, 440, 376}, QStringLiteral("data\\audio032.jpg"));
    // This photo starts at 812, just inside the panel's right edge at 20 + 793 = 813, so it has to
    // follow the frame to lie over that edge.
    loadedImage(*this, {812, 131, 192, 195}, QStringLiteral("data\\audio034.jpg"));

    advantages(*this, {.at = {469, 607}, .width = 345,
                       .items = {QStringLiteral("- velmi vyrovnaná kmitočtová charakteristika")}});
    disadvantages(*this, {.at = {469, 652}, .width = 345,
                          .items = {QStringLiteral("- velmi malá citlivost (jen kolem 1,5 mV/Pa)")}});
    useBar(*this, {.at = {469, 700}, .width = 344, .items = {QStringLiteral("- v širokém odvětví spotřební techniky")}});
}

} // namespace veloran
