#include "pages/video/video_pages.h"

#include "pages/video/tube_head.h"
#include "pages/video/video_body.h"

namespace veloran {

// The IN LINE tube: guns in a row, a mask with oval slots, vertical stripes.
Form307::Form307(Program& program)
    : Page(307, &program)
{
    const TubeHead head{.caption = QStringLiteral("IN LINE"), .captionX = 568, .connectorBottom = 417,
                        .panel = {20, 112, 984, 636}, .maskedPanel = true};
    tubeHead(*this, head);

    // Lowered a little, so that the drop cap clears the gear icon above it.
    TextStyle lowered;
    lowered.top = 2;
    textPicture(*this, {.box = {29, 134, 505, 103}, .style = lowered, .markup = uR"(
        \drop{E}lektronkový prvek IN LINE má tři elektronové trysky, po
        jedné pro každou ze tří barevných složek celého obrazového signálu [RGB],
        uspořádané vodorovně v jedné řadě vedle sebe (obr. 1). Stínící maska
        z ocelové fólie má oválné štěrbiny v řadách nad sebou (obr. 2).
        Stínítko tvoří svislé a střídající se úzké proužky \at{300}[luminoforů] jednotlivých
        barev, mezery mezi nimi jsou začerněné (obr. 3).)"});

    connector(*this, {552, 349, 451, 17});
    connector(*this, {21, 413, 540, 17});
    connector(*this, {21, 424, 17, 261});
    loadedImage(*this, {43, 251, 438, 108}, QStringLiteral("data\\video028.bmp"));
    loadedImage(*this, {396, 380, 569, 265}, QStringLiteral("data\\video029.bmp"));
    // The screen's caption reaches over the corner of the tube's picture below it.
    tubePartsCaptions(*this, 368, 198, 370, true);
    figureCaption(*this, {413, 654}, QStringLiteral("Obr. Princip vakuové obrazovky IN LINE"));
    loadedImage(*this, {632, 142, 324, 193}, QStringLiteral("data\\video052.jpg"));

    // The panel is a mask frame over the text and pictures, but under the
    // glossary labels, which must still take the mouse.
    tubePanel(*this, head);
    rgbLabel(*this, {497, 151});
    luminophorLabel(*this, {329, 200, 66, 16}, QStringLiteral("luminoforů"));

    tradeNameSection(*this, {.at = {38, 470}, .boxes = {
        {.box = {38, 502, 321, 63}, .caption = QStringLiteral("Flatron"), .markup = uR"(
            obchodní název výrobce pro obrazovku,
            která je díky pevnějšímu uchycení masky
            v tuhém rámu výrazně plošší.)", .textBox = QRect(45, 509, 310, 53)},
        {.box = {38, 581, 321, 63}, .caption = QStringLiteral("NaturalFlat/PureFlat/X-Flat/TrueFlat"), .captionSpace = false,
         .markup = uR"(
            obecné názvy zdánlivě plochých obrazovek;
            plochého vzhledu se dosahuje např.
            silnějším sklem na okrajích stínítka.)", .textBox = QRect(45, 588, 311, 52)},
    }, .ruleTop = 478});

    advantages(*this, {.at = {499, 683}, .width = 506, .text = TextPictureSpec{.box = {507, 705, 490, 36}, .markup = uR"(
        Díky luminoforům ve svislých proužcích nezmění nežádoucí posun
        svazků ve směru proužků (svisle) čistotu barev.)"}, .boxHeight = 48});
    useBar(*this, {.at = {20, 683}, .width = 481, .text = TextPictureSpec{.box = {27, 705, 466, 35}, .markup = uR"(
        Rozšířená barevná obrazovka v počítačových monitorech
        a televizních přijímačích.)"}, .boxHeight = 49});
}

} // namespace veloran
