#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

namespace veloran {

class Page;

// What every tube-type page has at its top: the chrome, the four-entry content
// path ending in the page's own tube type, the main panel with its level band,
// and the band down from the page's own entry to `connectorBottom`.
struct TubeHead {
    QString caption;
    int captionX = 569;
    int connectorBottom = 0;
    int iconY = 102;
    QRect panel{20, 111, 984, 637};
    // A mask frame over the page's text and pictures: the page calls tubePanel after them.
    bool maskedPanel = false;
};
void tubeHead(Page& page, const TubeHead& head);
void tubePanel(Page& page, const TubeHead& head);

// The three figure captions under a tube's gun, mask and screen drawing.
void tubePartsCaptions(Page& page, int y, int maskX, int screenX, bool screenOverEdge = false);

// The glossary labels that recur on the tube pages.
void rgbLabel(Page& page, QPoint at);
void luminophorLabel(Page& page, QRect box, const QString& word);

} // namespace veloran
