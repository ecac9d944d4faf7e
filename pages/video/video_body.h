#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

#include "pages/body/body.h"

// The arrangements every page of the video branch shares beyond those of the
// audio pages.
namespace veloran {

// The entries of the video branch's content paths. An entry given no page is
// the page's own: it shows "_" and does nothing.
PathEntry videoRootEntry();        // "VIDEO TECHNIKA", box 11,69
PathEntry displaysEntry();         // "ZOBRAZOVACÍ PRVKY" / "> IMAGING ELEMENTS", box 179,69
PathEntry cameraSensorsEntry();    // "SNÍMACÍ PRVKY" / "> SENSOR ELEMENTS", box 179,69
// The third entry of a display page, the display kind, at box 378,69; with a
// page it leads there (the tube pages' "ELEKTRONKOVÉ").
PathEntry displayKindEntry(const QString& caption, const QString& subtitle = {}, int page = -1);
// The third entry of a camera sensor page, at box 337,69.
PathEntry cameraSensorEntry(const QString& caption, const QString& subtitle = {});
// The fourth entry, a tube type, at box 544,69.
PathEntry tubeTypeEntry(const QString& caption, int captionX = 569);

// The chrome of a content page and its content path, ending in the page's own entry.
void videoHead(Page& page, std::vector<PathEntry> entries);

// Where a level band lies along the top edge of the section it opens.
struct SectionBand {
    int left = 0;                  // where the band begins
    int y = 0;                     // 0: ten pixels above the section's top
    int right = 0;                 // 0: one pixel past the section's right edge
    std::optional<QPoint> icon;    // the gear; by default 9 px left of the section, 5 px above the band
};
void levelBandAlong(Page& page, QRect section, const SectionBand& band);

// A white box with a grey outline whose top edge carries the level band:
// the main panel frame or a smaller framed section. Listed after what it
// encloses (mask) it leaves that visible.
void framedSection(Page& page, QRect frame, const SectionBand& band, bool mask = false);

// A column of property boxes under its section bar, with the 1-px black rule
// along its right edge.
struct PropertySectionSpec {
    QPoint at;  // the section bar
    int width = 321;
    QString caption;
    std::vector<PropertyBoxSpec> boxes;
    int ruleTop = 0;     // 0: 4 px below the bar's top
    int ruleBottom = 0;  // 0: the last box's bottom edge
    Alignment alignment = Alignment::Center;
};
void propertySection(Page& page, const PropertySectionSpec& spec);

// The same headed by " ®", left-aligned: the makers' trade names of a kind.
void tradeNameSection(Page& page, PropertySectionSpec spec);

// The black band that turns to a continuation page (">>>") or back ("<<<"):
// the band, its white arrows and a click area over both.
struct PageTurnSpec {
    QRect band;
    QPoint arrowsAt;
    int arrows = 0;  // how many ">" or "<" characters
    bool forward = true;
    int target = -1;
};
void pageTurnBand(Page& page, const PageTurnSpec& spec);

// A figure caption of two lines: "Obr. 1" with its square, and the figure's
// name under it (or where the page puts it).
void figureCaption(Page& page, QPoint at, const QString& number, const QString& name,
                   std::optional<QPoint> nameAt = std::nullopt);
// The same where the caption lies over the edge of a picture drawn before it:
// its words stand on plates of the page colour, so the edge stops at them.
void figureCaptionOverEdge(Page& page, QPoint at, const QString& number, const QString& name,
                           std::optional<QPoint> nameAt = std::nullopt);
// Only "Obr. 1" with its square, over the edge of a picture.
void figureNumberOverEdge(Page& page, QPoint at, const QString& number);

} // namespace veloran
