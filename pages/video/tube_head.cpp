/*
 * Draws the parts that tube pages share: the head with its four-entry path, the main panel, the
 * figure captions and two glossary labels. tubeHead draws the panel at once unless it is to be a
 * mask; then the page itself has to call tubePanel with the same TubeHead once its content is in
 * place.
 */
#include "pages/video/tube_head.h"

#include "pages/video/video_body.h"
#include "pages/body/glossary.h"

namespace veloran {

// connectorBottom defaults to 0, so a page has to set it to get a band reaching below y = 86.
void tubeHead(Page& page, const TubeHead& head)
{
    // Page number 305 makes the third entry clickable; the fourth has no page and so stands for
    // the page itself.
    videoHead(page, {videoRootEntry(), displaysEntry(),
                     displayKindEntry(QStringLiteral("ELEKTRONKOVÉ"), QStringLiteral("> CRT"), 305),
                     tubeTypeEntry(head.caption, head.captionX)});
    if (!head.maskedPanel)
        tubePanel(page, head);
    // Over the panel's top edge, so the band reaches into the panel.
    connectorDown(page, {544, 86}, head.connectorBottom);
}

void tubePanel(Page& page, const TubeHead& head)
{
    framedSection(page, head.panel, {.left = 31, .y = 106, .right = 1005, .icon = QPoint(10, head.iconY)}, head.maskedPanel);
}

// The first caption is fixed at x = 51. Only the third can cross a picture's edge, and then it
// needs the version with plates.
void tubePartsCaptions(Page& page, int y, int maskX, int screenX, bool screenOverEdge)
{
    figureCaption(page, {51, y}, QStringLiteral("Obr. 1"), QStringLiteral("Elektronové trysky"));
    figureCaption(page, {maskX, y}, QStringLiteral("Obr. 2"), QStringLiteral("Stínící maska"));
    if (screenOverEdge)
        figureCaptionOverEdge(page, {screenX, y}, QStringLiteral("Obr. 3"), QStringLiteral("Luminoforové body stínítka"));
    else
        figureCaption(page, {screenX, y}, QStringLiteral("Obr. 3"), QStringLiteral("Luminoforové body stínítka"));
}

void rgbLabel(Page& page, QPoint at)
{
    glossaryLabel(page, {.box = {at, QSize(31, 16)}, .word = QStringLiteral("RGB"),
                         .hint = explanation(Term::Rgb)});
}

void luminophorLabel(Page& page, QRect box, const QString& word)
{
    glossaryLabel(page, {.box = box, .word = word, .hint = explanation(Term::Luminophore)});
}

} // namespace veloran
