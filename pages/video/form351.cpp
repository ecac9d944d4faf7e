/*
 * Explains the tube on page 351 through two photos, a diagram and three blocks of typeset text,
 * all placed by the constructor at fixed positions. The head is shared with the other sensor pages
 * and differs by its caption. Inside the large frame, two connectors separate the lower text from
 * the diagram and lead to the disadvantages. Glossary words and the link lie over the text
 * pictures and must follow any change to them.
 */
#include "pages/video/video_pages.h"

#include "pages/body/body.h"
#include "pages/video/video_body.h"
#include "pages/video/sensor_head.h"
#include "pages/video/video_text.h"
#include "pages/body/glossary.h"

namespace veloran {

// The vidicon: a target that conducts where it is lit, read by a slow
// electron beam.
Form351::Form351(Program& program)
    : Page(351, &program)
{
    sensorHead(*this, {.caption = QStringLiteral("VIDIKON")});

    // The photo at the top right reaches over the level band.
    framedSection(*this, {20, 304, 984, 444}, {.left = 24, .y = 294, .right = 1004, .icon = QPoint(11, 289)});
    // Forms a corner with the next bar: both start at x 480, and the vertical one begins at 424,
    // inside this one's 410 to 427. It then runs to 708, past the top of the disadvantages block
    // at 702.
    connector(*this, {480, 410, 517, 17});
    connector(*this, {480, 424, 17, 284});
    // Ends at 86 + 224 = 310, below the frame's top at 304, and therefore follows the frame.
    loadedImage(*this, {649, 86, 355, 224}, QStringLiteral("data\\video058.jpg"));
    loadedImage(*this, {20, 131, 260, 141}, QStringLiteral("data\\video059.jpg"), true);
    textPicture(*this, {.box = {296, 131, 341, 104}, .style = videoText(), .markup = uR"(
        \drop{V}idikon je jednoduchá snímací elektronka
        s dlouhou životností. Patří mezi snímací
        elektronky využívající vnitřní fotoelektrický
        jev, který se projevuje změnou elektrické
        vodivosti tenké vrstvy polovodiče terčové \at{277}[elektrody]
        podle toho, jak silně je osvětlena.)"});
    // The hint is chosen by the term, while the word repeats the inflected form used in the text.
    // The same term thus serves different endings on different pages, and a reworded sentence may
    // need a new word here.
    glossaryLabel(*this, {.box = {571, 197, 64, 16}, .word = QStringLiteral("elektrody"), .hint = explanation(Term::Electrode)});


    textPicture(*this, {.box = {32, 325, 964, 68}, .style = videoText(), .markup = uR"(
        \drop{N}a vnitřní straně čelní stěny baňky je napařena průhledná vodivá _signální elektroda_ a na ní tenká fotocitlivá
        vrstva, která slouží jako _akumulační elektroda_. Obě vrstvy spolu tvoří _terčovou elektrodu_. Objektiv promítá snímanou
        scénu přes čelní stěnu na fotocitlivou vrstvu. Vnitřním fotoelektrickým jevem se odpor každého bodu vrstvy zmenšuje
        tím více, čím je bod osvětlenější. Signální elektroda má proti katodě kladné napětí několika desítek voltů.)"});

    loadedImage(*this, {40, 432, 417, 224}, QStringLiteral("data\\video061.bmp"));

    textPicture(*this, {.box = {511, 439, 480, 283}, .style = videoText(), .markup = uR"(
        \drop{S}nímací elektronový paprsek vychází z katody elektronového
        děla. Za katodou je urychlován _urychlovací \at{317}[anodou]_,
        _vychylovacími [cívkami]_ pak veden po řádcích přes celou vrstvu.
        Zaostřuje jej _zaostřovací anoda_. Před terčem paprsek brzdí
        pole mezi signální elektrodou a síťkou, která uzavírá
        zaostřovací anodu, takže na vrstvu dopadá pomalu.
        Paprsek nabíjí povrch vrstvy záporně, a to až na potenciál \at{387}[katody].
        Na tmavém bodě, který téměř nevede, tento náboj
        zůstane. Osvětlený bod vede lépe, a tak část náboje
        odteče k signální elektrodě. Při dalším průchodu paprsek
        chybějící náboj doplní. Změna náboje vyvolá proud
        v obvodu signální elektrody a na jejím pracovním
        rezistoru vzniká napětí. Obrazový signál je tak úměrný
        změně náboje, tedy osvětlení snímaného bodu.)"});
    activeLink(*this, {.box = {608, 473, 55, 16}, .word = QStringLiteral("cívkami"), .target = 502});
    // Offsets count from the picture's left edge even inside emphasised text: 511 + 317 = 828,
    // with the box at 826. Its second line gives y, 439 + 16 = 455, with the box at 457.
    glossaryLabel(*this, {.box = {826, 457, 51, 16}, .word = QStringLiteral("anodou"), .hint = explanation(Term::Anode)});
    glossaryLabel(*this, {.box = {896, 538, 47, 16}, .word = QStringLiteral("katody"), .hint = explanation(Term::Cathode)});

    // Ends at 20 + 478 = 498, just past the right side of the vertical connector, 480 + 17 = 497,
    // so the connector comes down on its right corner.
    disadvantages(*this, {.at = {20, 702}, .width = 478, .items = {QStringLiteral("- setrvačnost, způsobující mazání a neostrost pohybujících se předmětů")}, .boxHeight = 29});
}

} // namespace veloran
