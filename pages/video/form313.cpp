/*
 * Sets up page 313 in one pass of the constructor, with connectors first and photos over their
 * ends. Two outlined areas, a framed section at the right and a wide panel below it, are merged
 * into one shape by painting over the edge between them, which makes the order of those calls
 * binding. The text links to the pages on tubes, LCD, liquid crystals and projectors.
 */
#include "pages/video/video_pages.h"

#include "pages/body/body.h"
#include "pages/video/video_body.h"
#include "pages/video/video_text.h"
#include "pages/body/glossary.h"

namespace veloran {

// The rear-projection display: mirrors inside the cabinet throw the picture
// of three tubes or LC modules onto the screen from behind.
Form313::Form313(Program& program)
    : Page(313, &program)
{
    connector(*this, {378, 81, 17, 40});
    connectorAcross(*this, {378, 106}, 849);
    connector(*this, {20, 184, 351, 17});
    connector(*this, {703, 316, 303, 17});
    // Its right side, 703 + 17 = 720, is the left edge of the advantages, disadvantages and use
    // blocks, which hang on it. It ends at 745, inside the short bar at 731 that leads under the
    // last photo.
    connector(*this, {703, 321, 17, 424});
    connector(*this, {703, 731, 106, 17});
    videoHead(*this, {videoRootEntry(), displaysEntry(), displayKindEntry(QStringLiteral("PROJEKČNÍ"))});

    textPicture(*this, {.box = {20, 131, 672, 51}, .style = videoText(), .markup = uR"(
        \drop{P}rojekční zobrazovací prvky patří mezi aktivní prvky s velkou hustotou informace.
        Podobně jako projektory obraz promítají, ale ne odrazem od projekční plochy, nýbrž
        zadní projekcí: obraz dopadá na průsvitné stínítko zezadu.)"});

    loadedImage(*this, {704, 80, 300, 236}, QStringLiteral("data\\video048.jpg"));

    framedSection(*this, {387, 187, 305, 289}, {.left = 384, .y = 185, .right = 693, .icon = QPoint(377, 180)});
    textPicture(*this, {.box = {397, 221, 284, 200}, .style = videoText(3), .markup = uR"(
        \drop{K}onstrukce zajišťuje, aby se paprsky
        světla odrazily od jednoho či dvou
        _projekčních zrcadel_ a dopadly na stínítko
        zevnitř.
        \drop{Z}drojem paprsků mohou být tři
        obrazovky pro tři barevné složky \at{247}[RGB]
        umístěné vedle sebe. Jsou to buď
        [elektronkové obrazovky], nebo
        [LC moduly] s \at{87}[kapalnými krystaly]. Tyto
        moduly se principem podobají [projektorům].
        S projekční plochou tvoří zdroje jeden
        pevný celek.)"});
    glossaryLabel(*this, {.box = {642, 304, 36, 16}, .word = QStringLiteral("RGB"), .hint = explanation(Term::Rgb)});
    // This link and the next begin their lines, so their x is simply the text's left edge, 397.
    // The later two sit mid-line and move when the words before them change.
    activeLink(*this, {.box = {397, 337, 157, 16}, .word = QStringLiteral("elektronkové obrazovky"), .target = 305});
    activeLink(*this, {.box = {397, 353, 72, 16}, .word = QStringLiteral("LC moduly"), .target = 309});
    activeLink(*this, {.box = {485, 353, 122, 16}, .word = QStringLiteral("kapalnými krystaly"), .target = 501});
    activeLink(*this, {.box = {593, 369, 82, 16}, .word = QStringLiteral("projektorům"), .target = 312});

    // Overlaps the framed section, which reaches down to 187 + 289 = 476, while this frame starts
    // at 445. Both end at x 692, so their right sides run on in one line.
    mainPanelFrame(*this, {20, 445, 672, 303});
    // Erases the big frame's top edge under the framed section: the two join into one outline.
    shape(*this, {.box = {388, 434, 304, 17}, .outline = std::nullopt});
    loadedImage(*this, {48, 456, 597, 277}, QStringLiteral("data\\video049.bmp"));
    loadedImage(*this, {32, 208, 341, 228}, QStringLiteral("data\\video050.jpg"));

    advantages(*this, {.at = {720, 333}, .width = 285, .items = {QStringLiteral("- velká projekční plocha (úhlopříčka)")}, .boxHeight = 30});
    disadvantages(*this, {.at = {720, 378}, .width = 285, .items = {QStringLiteral("- aktivní chlazení elektronických obvodů"),
                                    QStringLiteral("- omezená životnost lampy (u LC modulů)")}, .boxHeight = 47});
    useBar(*this, {.at = {720, 441}, .width = 284, .items = {QStringLiteral("- domácí kina"), QStringLiteral("- podnikové prezentace")}, .boxHeight = 46});
    loadedImage(*this, {760, 512, 201, 238}, QStringLiteral("data\\video051.jpg"));
}

} // namespace veloran
