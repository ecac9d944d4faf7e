/*
 * Builds page 310 in a single constructor run, as calls with fixed page coordinates that place
 * connectors, frames, pictures, text and clickable words. The running text is typeset as pictures,
 * so its links and glossary words are separate items laid over it in boxes of their own. Moving a
 * text block or rewording one of its lines therefore means moving those boxes as well. Order
 * matters too: a connector's end runs a few pixels into the block or photo that a later call puts
 * over it.
 */
#include "pages/video/video_pages.h"

#include "pages/body/body.h"
#include "pages/video/video_body.h"
#include "pages/video/video_text.h"
#include "pages/body/glossary.h"

namespace veloran {

// The LCD, continued: voltage darkens the cell, the light behind or above it,
// colour filters, and the kinds of LC display.
Form310::Form310(Program& program)
    : Page(310, &program)
{
    connector(*this, {378, 80, 17, 30});
    videoHead(*this, {videoRootEntry(), displaysEntry(), displayKindEntry(QStringLiteral("LCD"), QStringLiteral("> LIQUID CRYSTAL DISPLAY"))});

    framedSection(*this, {20, 116, 984, 403}, {.left = 28, .y = 106, .right = 697, .icon = QPoint(10, 102)});
    // Starts inside the section, whose bottom is 116 + 403 = 519, and ends at 504 + 89 = 593, nine
    // pixels past the top of the advantages block at 584. Moving either block needs a new height
    // here.
    connector(*this, {20, 504, 17, 89});
    // Branches off the bar above, whose width covers x 20 to 37, and ends at 24 + 349 = 373, nine
    // pixels into the photo placed later at x 364.
    connector(*this, {24, 542, 349, 17});

    // The picture is taller than its image, which shows only its first lines:
    // the whole text has to stand in them.
    TextStyle clipped = videoText(5);
    // The text is set at a height of 359, while the image box shows 104. Its six lines stand about
    // 17 pixels apart, so a seventh would begin near 128 + 6 * 17 = 230 and be cut off at 232.
    clipped.size = {648, 359};
    image(*this, {.box = {27, 128, 646, 104}, .picture = typeset(uR"(
        \drop{V} okamžiku, kdy se na obě soustavy [elektrod] segmentů (bodů) displeje přivede napětí,
        začnou \at{82}[kapalné krystaly] měnit \span{77}[úhel stáčení|stáčení] (\at{320}\span{60}[polarizaci]) světla podle velikosti napětí.
        Při určité hodnotě napětí se molekuly srovnají ve směru pole a stáčení zcela zmizí: světlo
        projde vrstvou krystalů beze změny, jeho kmity budou kolmé k propustnému směru další
        polarizační mřížky (filtru) a ta je zadrží. Displej se v tomto místě stane neprůhledným.
        Změnou napětí lze tedy plynule měnit útlum procházejícího světla, a tím i jas obrazového bodu.)", clipped)});
    // This word has no \at offset in the markup, so its place follows from the words before it,
    // and rewording the start of that line shifts it.
    glossaryLabel(*this, {.box = {291, 133, 58, 16}, .word = QStringLiteral("elektrod"), .hint = explanation(Term::Electrode)});
    // An \at offset counts from the picture's left edge: 27 + 82 = 109, and this box starts at
    // 107. A new offset in the markup has to be carried over here.
    activeLink(*this, {.box = {107, 150, 112, 16}, .word = QStringLiteral("kapalné krystaly"), .target = 501});
    glossaryLabel(*this, {.box = {346, 150, 61, 16}, .word = QStringLiteral("polarizaci"), .hint = explanation(Term::Polarization)});

    loadedImage(*this, {302, 234, 341, 214}, QStringLiteral("data\\video036.bmp"), true);

    textPicture(*this, {.box = {27, 248, 258, 166}, .style = videoText(), .markup = uR"(
        Struktura LCD sama světlo
        nevyzařuje, a proto potřebuje
        světlo dopadající nebo
        procházející. Displej může být
        podsvícen zezadu (například
        světelným panelem), osvětlen
        svrchu \at{49}*[LED diodami]* nebo může
        využít odraz světla od malého
        zrcátka umístěného pod
        displejem.)"});
    // The word stands in the seventh line at offset 49: 27 + 49 = 76 gives x, and six lines of 16
    // pixels below 248 give 344, close to the 347 used.
    activeLink(*this, {.box = {76, 347, 91, 16}, .word = QStringLiteral("LED diodami"), .target = 511});

    textPicture(*this, {.box = {27, 462, 633, 50}, .style = videoText(), .markup = uR"(
        \drop{B}arevný obraz vzniká průchodem světla barevnými filtry. Každý bod má trojici filtrů pro tři
        základní barvy [RGB]. Výsledná barva bodu je dána jejich smíšením v různých intenzitách.)"});
    glossaryLabel(*this, {.box = {157, 479, 35, 16}, .word = QStringLiteral("RGB"), .hint = explanation(Term::Rgb)});

    // The band ends at 424 + 24 = 448, level with the diagram beside it, 234 + 214.
    pageTurnBand(*this, {.band = {0, 424, 164, 24}, .arrowsAt = {3, 422}, .arrows = 12, .forward = false,
                         .target = 309});

    // Leads from the right end of the section's level band, x 697, down to the property list: 106
    // + 195 = 301 passes the list's top at 285.
    connector(*this, {682, 106, 17, 195});
    loadedImage(*this, {683, 86, 321, 176}, QStringLiteral("data\\video037.jpg"), true);
    // The text boxes are in page coordinates, not relative to their frames. In all three, the text
    // starts 7 pixels in and 7 down, as in 683 + 7 = 690 and 317 + 7 = 324, so a frame that moves
    // must take its text box along.
    propertySection(*this, {.at = {683, 285}, .caption = QStringLiteral("DRUHY LC DISPLEJŮ"),
                            .boxes = {
                                {.box = {683, 317, 321, 128}, .caption = QStringLiteral("STN > SUPER TWIST NEMATIC"),
                                .markup = uR"(
        patří do skupiny _pasivních_ LC displejů.
        Stočení krystalů u nich vzrostlo z 90
        na 240 stupňů, což zvýšilo kontrast.
        Zvětšilo se však i barevné zkreslení,
        protože se světlo různých vlnových
        délek láme různě.)", .textBox = QRect(690, 324, 311, 117), .style = videoText()},
                                {.box = {683, 461, 321, 162}, .caption = QStringLiteral("DSTN > DOUBLE SUPER TWISTED NEUMATIC"),
                                .markup = uR"(
        jsou dvě vrstvy STN položené na sobě.
        Druhá vrstva je bez elektrod a její krystaly
        jsou stočeny o stejný úhel, ale opačným
        směrem. Tím vyrovná barevné zkreslení
        první vrstvy. Kontrast je lepší než
        u displejů STN.)", .textBox = QRect(690, 468, 311, 150), .style = videoText()},
                                {.box = {683, 637, 321, 111}, .caption = QStringLiteral("TFT > THIN FILM TRANZISTOR"),
                                .markup = uR"(
        patří do skupiny _aktivních_ LC displejů.
        Drobné tranzistory, jeden pro každý
        obrazový bod, zajišťují rychlejší odezvu,
        vyšší kontrast a menší barevné zkreslení,
        spotřebu i hloubku displeje.)", .textBox = QRect(690, 644, 311, 99), .style = videoText()},
                            }, .ruleTop = 291});

    loadedImage(*this, {364, 542, 294, 206}, QStringLiteral("data\\video038.jpg"));

    advantages(*this, {.at = {20, 584}, .width = 325, .items = {QStringLiteral("- nízká spotřeba"), QStringLiteral("- malá hloubka"),
                                 QStringLiteral("- dlouhá životnost")}, .boxHeight = 60});
    // Takes a typeset text instead of a list of items because two entries run on to a second line,
    // where \at 9 sets the indent.
    useBar(*this, {.at = {20, 660}, .width = 324, .text = TextPictureSpec{.box = {26, 679, 315, 66}, .style = videoText(), .markup = uR"(
        - displeje moderních televizních přijímačů
          \at{9}a monitorů
        - displeje mobilních telefonů, digitálních
          \at{9}fotoaparátů, videokamer a dalších zařízení)"}, .boxHeight = 73});
}

} // namespace veloran
