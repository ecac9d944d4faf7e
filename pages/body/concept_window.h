#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <optional>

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
    QString kindSubtitle;
    QPoint kindBox{273, 31};
    QPoint kindCaptionAt{297, 31};
    std::optional<QPoint> kindSubtitleAt;  // by default 19 px below its caption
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
    std::optional<int> iconY;  // by default 4 px above the band's top
};
void conceptPanel(Page& page, const ConceptPanelSpec& spec);

// Yellow ground laid over a small circuit symbol, tinting its white ground.
// It only marks the symbol: no pointer change, no tooltip, no action.
void symbolHighlight(Page& page, QRect box);

// The second line of a figure caption, standing on its own below "Obr. n".
void captionLine(Page& page, QPoint at, const QString& caption);

// A figure caption in white, set over the photo it belongs to.
void captionOverPhoto(Page& page, QPoint at, const QString& caption);

// The two columns of the twin windows of coils and capacitors: under the
// heading, "SÉRIOVÉ" and "PARALELNÍ", each a bold caption over a grey-outlined
// box holding its circuit picture (loaded from the data folder).
void connectionColumns(Page& page, const QString& heading, const QString& seriesCircuit,
                       const QString& parallelCircuit);

// 1/X = 1/X1 + 1/X2 + … + 1/Xn: numerators, operators and denominators set
// on overlapping lines, the four fraction bars drawn as lines between them.
// `bars` are the bars' left ends from the formula's left edge; the first bar
// is 11 px wide, the others 15.
void reciprocalSum(Page& page, QPoint at, const QString& quantity, const std::array<int, 4>& bars);

} // namespace veloran
