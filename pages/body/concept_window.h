#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

namespace veloran {

class Page;

// The content path of a concept window: its family's entry, and for a window
// below a family parent the window's own entry beside it. The family entry of
// such a window switches to the parent; a parent's own entry is dead.
struct ConceptPathSpec {
    QString caption;   // the family
    QString subtitle;  // "> ..."
    int parent = -1;   // the family parent; -1: this window heads its family
    QString kind;      // the window's own entry, beside the family's
    QPoint kindBox{273, 31};
    QPoint kindCaptionAt{297, 31};
    QRect parentClickArea{11, 23, 254, 41};
};
void conceptPath(Page& page, const ConceptPathSpec& spec);

// The main panel of a concept window with the level band straddling its top
// edge and the gear icon just above the band's left end. The panel reaches
// x = 854 and, unless it encloses only a short text, y = 610; the band x = 855.
struct ConceptPanelSpec {
    int top = 0;
    int bottom = 610;
    int bandY = 0;
    int left = 20;
    int bandLeft = 40;
    int iconX = 11;
};
void conceptPanel(Page& page, const ConceptPanelSpec& spec);

// Yellow ground laid over a small circuit symbol, tinting its white ground.
// It only marks the symbol: no pointer change, no tooltip, no action.
void symbolHighlight(Page& page, QRect box);

// The second line of a figure caption, standing on its own below "Obr. n".
void captionLine(Page& page, QPoint at, const QString& caption);

// A figure caption in white, set over the photo it belongs to.
void captionOverPhoto(Page& page, QPoint at, const QString& caption);

} // namespace veloran
