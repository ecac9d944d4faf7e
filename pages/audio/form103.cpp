/*
 * Lays out the page on the carbon microphone: the shared microphone head, a framed panel with a
 * drawing and its explanation, two photographs, and bars for advantages, disadvantages and use.
 * Everything is placed in page pixels, and some pictures overlap the panel or the text box, so a
 * move has to be checked against the neighbours.
 */
#include "pages/audio/audio_pages.h"

#include "pages/audio/audio_path.h"
#include "pages/body/body.h"

namespace veloran {

// The carbon microphone.
Form103::Form103(Program& program)
    : Page(103, &program)
{
    microphoneHead(*this, {.caption = QStringLiteral("UHLÍKOVÉ"), .subtitle = QStringLiteral("> ODPOROVÉ")});
    mainPanelFrame(*this, {20, 141, 691, 439});
    levelBand(*this, {.left = 36, .right = 722});
    loadedImage(*this, {710, 96, 294, 305}, QStringLiteral("data\\audio029.jpg"));

    loadedImage(*this, {40, 176, 322, 368}, QStringLiteral("data\\audio030.bmp"));
    // The drawing reaches under the text's left edge; the lines keep clear of it.
    TextStyle clearOfDrawing;
    // The drawing ends at 40 + 322 = 362, while the text box begins at 336. An inset of 28 starts
    // the lines at 364, two pixels clear.
    clearOfDrawing.left = 28;
    textPicture(*this, {.box = {336, 176, 357, 166}, .style = clearOfDrawing, .markup = uR"(
        \drop{U}hlíkový mikrofon tvoří kovové _pouzdro_
        naplněné _uhlíkovým práškem_, uzavřené
        kovovou _membránou_. Mikrofon je zapojen
        v obvodu s pomocným zdrojem napětí.

        \drop{D}opadající zvukové vlny rozkmitají
        membránu, která v rytmu zvuku stlačuje
        a uvolňuje uhlíková zrnka. Tím se mění
        *odpor* mikrofonu, a tedy i proud, který
        mikrofon odebírá ze stejnosměrného zdroje.)"});
    loadedImage(*this, {424, 416, 450, 247}, QStringLiteral("data\\audio031.jpg"));

    advantages(*this, {.at = {20, 579}, .width = 322, .items = {QStringLiteral("- značná citlivost (až 300 mV/Pa)")}});
    // Stands 45 pixels below the advantages, which leaves room for their single item; a second
    // item there would need this block moved down.
    disadvantages(*this, {.at = {20, 624}, .width = 322,
                          .items = {QStringLiteral("- kmitočtový rozsah 200-4000 Hz"), QStringLiteral("- značný vlastní šum"),
                                    QStringLiteral("- nutnost napájení")}});
    // The bar and its text are placed separately, so both have to move together: the text box is 7
    // pixels right of the bar and 22 below it. Both end at x = 1004, like the photograph at the
    // top.
    useBar(*this, {.at = {340, 686}, .width = 664, .text = TextPictureSpec{.box = {347, 708, 657, 36}, .markup = uR"(
        Hodí se pro přenos řeči, především v telefonii, kde naopak není žádoucí přenášet okolní
        hluk o nízkých a vysokých kmitočtech.)"}});
}

} // namespace veloran
