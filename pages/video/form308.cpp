/*
 * Builds the page on the TRINITRON tube. After tubeHead() the constructor places the introduction
 * and the drawing of the tube's parts, then the text on the grille, then the strips and the main
 * diagram. The right side holds the trade names from tradeNames() and, below them, three blocks
 * stacked down to the bottom of the page. The strips between these parts are drawn to the blocks'
 * literal edges, so the right side can only be moved as a whole.
 */
#include "pages/video/video_pages.h"

#include "pages/video/tube_head.h"
#include "pages/video/video_body.h"

namespace veloran {

namespace {

// The makers' names for the tube and for its flat successor.
void tradeNames(Page& page)
{
    // The width of 259 keeps the boxes clear of video032.jpg: they end at 545 + 259 = 804 and the
    // picture starts at 816.
    tradeNameSection(page, {.at = {545, 266}, .width = 259, .boxes = {
        {.box = {545, 298, 259, 64}, .caption = QStringLiteral("Trinitron"), .markup = uR"(
            obchodní název výrobce pro klasickou
            obrazovku Trinitron s válcovým
            stínítkem, popsanou na této stránce.)", .textBox = QRect(552, 305, 250, 51)},
        {.box = {545, 377, 259, 47}, .caption = QStringLiteral("FD Trinitron WEGA"), .markup = uR"(
            název technologie a typu zcela
            ploché obrazovky Trinitron.)", .textBox = QRect(552, 384, 250, 34)},
    }, .ruleTop = 274});
}

} // namespace

// The TRINITRON tube: guns in a row and an aperture grille of vertical slits.
Form308::Form308(Program& program)
    : Page(308, &program)
{
    tubeHead(*this, {.caption = QStringLiteral("TRINITRON"), .connectorBottom = 281, .iconY = 101});

    textPicture(*this, {.box = {571, 128, 425, 86}, .markup = uR"(
        \drop{E}lektronkový prvek TRINITRON má tři elektronové
        trysky, po jedné pro každou složku
        barevného signálu [RGB], v jedné vodorovné řadě
        (obr. 1). Stínící maska je mřížka z úzkých svislých
        štěrbin přes celou výšku stínítka (obr. 2).)"});
    // The label belongs to the third line of the text, 33 pixels below the box's top: 128 + 33 =
    // 161. The text has no position mark for it, so x holds only while the words before it stay
    // the same.
    rgbLabel(*this, {692, 161});

    loadedImage(*this, {35, 139, 438, 108}, QStringLiteral("data\\video031.bmp"), true);
    tubePartsCaptions(*this, 256, 196, 370);

    // Starts a little low, so that the words lie under their labels.
    TextStyle lowered;
    lowered.top = 2;
    textPicture(*this, {.box = {27, 312, 504, 135}, .style = lowered, .markup = uR"(
        \drop{A}by se mřížka nezbortila, je uchycena v tuhém rámu
        a zpevněna pomocí vodorovných _stabilizačních pruhů_. Maska
        tak tvoří část válcové plochy a čelo obrazovky musí mít stejný
        tvar. Takové čelo hůře odolává tlaku vzduchu, proto je z tlustšího,
        a tedy i těžšího skla. Svisle je však stínítko rovné a obraz se méně zkresluje.
        Luminiscenční vrstva stínítka je tvořena, stejně jako
        u obrazovky typu \at{115}[In Line], svislými střídajícími se proužky
        [luminoforů] jednotlivých barev (obr. 3).)"});
    // Seventh line of the text: 312 + 2 + 6 * 16 = 410, with the link one pixel lower. The 2 is
    // lowered.top, so changing that shifts the words under this link and the label below.
    activeLink(*this, {.box = {143, 411, 42, 16}, .word = QStringLiteral("In Line"), .target = 307});
    luminophorLabel(*this, {27, 427, 66, 16}, QStringLiteral("luminoforů"));

    connector(*this, {21, 456, 372, 17});
    connector(*this, {544, 456, 105, 17});
    // Joins the trade names to the advantages: it starts where the second box ends, 377 + 47 =
    // 424, and reaches 507, just past the next block's top at 504. The short strip above crosses
    // it at y 456.
    connector(*this, {637, 424, 17, 83});
    loadedImage(*this, {36, 468, 558, 267}, QStringLiteral("data\\video030.bmp"));
    // Unlike the main caption on Form306, this one lies within the picture, 18 pixels below its
    // top edge at 468, so it has to move with the picture.
    figureCaption(*this, {52, 486}, QStringLiteral("Obr."), QStringLiteral("Princip vakuové obrazovky TRINITRON"));
    loadedImage(*this, {816, 216, 176, 248}, QStringLiteral("data\\video032.jpg"), true);

    tradeNames(*this);

    // The three blocks follow from each other's heights: 504 + 125 + 16 = 645, then 645 + 26 + 16
    // = 687. A change to one boxHeight shifts the blocks after it.
    advantages(*this, {.at = {637, 504}, .width = 368, .text = TextPictureSpec{.box = {644, 526, 357, 116}, .markup = uR"(
        Mřížka propouští více elektronů než maska
        s otvory, a obrazovka proto dosahuje
        vysokého jasu. Spolu s tmavým sklem
        stínítka, které potlačuje okolní světlo, dává
        brilantní kontrast. Svislé proužky luminoforů
        zaručují, že nežádoucí posun svazků ve
        směru proužků nezmění čistotu barev.)"}, .boxHeight = 125});
    disadvantages(*this, {.at = {637, 645}, .width = 368, .items = {QStringLiteral("- větší hmotnost")}, .boxHeight = 26});
    useBar(*this, {.at = {637, 687}, .width = 367, .text = TextPictureSpec{.box = {644, 709, 356, 35}, .markup = uR"(
        Rozšířená barevná obrazovka v počítačových
        monitorech a televizních přijímačích.)"}, .boxHeight = 45});
}

} // namespace veloran
