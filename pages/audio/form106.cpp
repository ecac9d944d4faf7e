#include "pages/audio/audio_pages.h"

#include "pages/audio/audio_path.h"
#include "pages/body/body.h"
#include "pages/body/glossary.h"

namespace veloran {

// The electret microphone.
Form106::Form106(Program& program)
    : Page(106, &program)
{
    microphoneHead(*this, {.caption = QStringLiteral("ELEKTRETOVÉ")});
    mainPanelFrame(*this, {20, 139, 645, 529});
    levelBand(*this, {.left = 26, .right = 666});

    // Set 3 px lower, so the drop cap keeps clear of the level band's small
    // gear; the highlights follow 2 px, which centres their words in them and
    // keeps the first line's descenders off the second line's highlights.
    TextStyle lower;
    lower.top = 3;
    textPicture(*this, {.box = {34, 158, 618, 85}, .style = lower, .markup = uR"(
        \drop{E}lektretový mikrofon pracuje na principu \at{278}\span{166}[elektrostatického měniče] stejně jako
        u \at{43}\span{185}[elektrostatického mikrofonu]. Jedna z jeho dvou kovových \at{423}\span{54}[elektrod] však nese vrstvu
        _elektretu_ – dielektrika s trvalým elektrickým nábojem, které v mikrofonu vytváří
        stálé elektrické pole. Není proto potřeba vysoké polarizační napětí a mikrofon může
        být velmi malý; jeho vestavěný zesilovač napájí malá baterie.)"});
    activeLink(*this, {.box = {311, 161, 168, 16}, .word = QStringLiteral("elektrostatického měniče"), .target = 506});
    activeLink(*this, {.box = {76, 177, 185, 16}, .word = QStringLiteral("elektrostatického mikrofonu"), .target = 105});
    glossaryLabel(*this, {.box = {456, 177, 56, 16}, .word = QStringLiteral("elektrod"),
                          .hint = explanation(Term::Electrode)});

    // The small photo overlaps the drawing and the tall photo, so it is drawn
    // over both; the pictures still load in their own order.
    Image& drawing = image(*this, {.box = {34, 264, 295, 372}});
    Image& tall = image(*this, {.box = {444, 234, 203, 400}});
    Image& small = image(*this, {.box = {295, 250, 180, 140}});
    Image& group = image(*this, {.box = {680, 106, 324, 309}});
    figureCaption(*this, {697, 424}, QStringLiteral("Obr. Elektretové mikrofony"));
    Image& pair = image(*this, {.box = {688, 452, 300, 280}});
    addPictureLoad(*this, small, QStringLiteral("data\\audio021.jpg"));
    addPictureLoad(*this, drawing, QStringLiteral("data\\audio019.bmp"));
    addPictureLoad(*this, group, QStringLiteral("data\\audio042.jpg"));
    addPictureLoad(*this, tall, QStringLiteral("data\\audio043.jpg"));
    addPictureLoad(*this, pair, QStringLiteral("data\\audio044.jpg"));

    useBar(*this, {.at = {20, 667}, .width = 346, .items = {QStringLiteral("- ve spotřební technice")}});
}

} // namespace veloran
