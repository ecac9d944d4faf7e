/*
 * Lays out page 301 from fixed pixel positions: connector lines first, then the path entry, texts,
 * photos and the two buttons that lead to pages 350 and 302. Nothing is placed relative to
 * anything else, so moving a text or a button means adjusting the connectors, click areas and
 * arrows around it by hand.
 */
#include "pages/video/video_pages.h"

#include "pages/video/video_body.h"

namespace veloran {

using artwork::Direction;

// The video branch overview: what video technology is, and the way into its
// two sub-branches.
Form301::Form301(Program& program)
    : Page(301, &program)
{
    contentChrome(*this);

    // From the root entry down and across to "SNÍMACÍ PRVKY", then a trunk
    // between the pictures, broken where text stands, to "ZOBRAZOVACÍ PRVKY".
    connector(*this, {11, 82, 17, 127});
    // Starts at x = 24, inside the drop that ends at 28, and reaches 550, past the button's left
    // edge at 543, so no gap shows at either end.
    connector(*this, {24, 193, 526, 17});
    connectorDown(*this, {435, 200}, 321);
    // The trunk pauses from y = 321 to 448 around the text at 332 to 440, and from 569 to 632
    // around the one at 580 to 617.
    connectorDown(*this, {435, 448}, 569);
    connectorDown(*this, {435, 632}, 695);
    connector(*this, {440, 678, 113, 17});

    PathEntry root = videoRootEntry();
    // The root entry stands for this very page, so its local copy loses the click area that
    // Form302 keeps.
    root.clickArea.reset();
    contentPath(*this, {.entries = {root}, .root = true});

    textPicture(*this, {.box = {40, 131, 644, 40}, .style = overviewText(), .markup = uR"(
        \drop{V}ideotechnika je část spotřební elektroniky, která se zabývá snímáním,
        záznamem, úpravou a reprodukcí obrazu.)"});
    textPicture(*this, {.box = {363, 332, 346, 108}, .style = overviewText(), .markup = uR"(
        \drop{V}e spojení s rychlým pokrokem
        nových technologií zažívá
        videotechnika v posledních letech nebývalý
        rozmach nových funkcí, a tím
        i stále širších možností svého
        využití.)"});
    textPicture(*this, {.box = {40, 580, 673, 37}, .style = overviewText(), .markup = uR"(
        \drop{C}ílem kapitoly je popsat základní druhy a principy snímání a reprodukce
        obrazu a vysvětlit jejich fyzikální podstatu.)"});

    loadedImage(*this, {792, 408, 200, 300}, QStringLiteral("data\\video001.jpg"), true);
    loadedImage(*this, {732, 96, 260, 273}, QStringLiteral("data\\video002.jpg"));
    loadedImage(*this, {40, 272, 300, 214}, QStringLiteral("data\\video003.jpg"), true);

    // The click area is taller than the caption: y = 185 to 226 takes in the subtitle at 212 as
    // well.
    topicButton(*this, {.box = {543, 193}, .caption = QStringLiteral("SNÍMACÍ PRVKY"),
                        .subtitle = QStringLiteral("> SENSOR ELEMENTS"), .captionAt = QPoint(567, 193),
                        .subtitleAt = QPoint(569, 212), .onClick = Action::show(350),
                        .clickArea = QRect(543, 185, 148, 41)});
    topicButton(*this, {.box = {543, 678}, .caption = QStringLiteral("ZOBRAZOVACÍ PRVKY"),
                        .subtitle = QStringLiteral("> IMAGING ELEMENTS"), .captionAt = QPoint(568, 678),
                        .subtitleAt = QPoint(568, 697), .onClick = Action::show(302),
                        .clickArea = QRect(543, 670, 191, 41)});

    // Both arrows sit 1 px inside the left edge of a photo, at 732 and 792, and point towards the
    // button beside it.
    arrowIcon(*this, {733, 193}, Direction::Left);
    arrowIcon(*this, {793, 692}, Direction::Left);
}

} // namespace veloran
