#pragma once

#include <QRect>

namespace veloran {

class Page;

struct LevelBandSpec {
    int left = 36;
    int right = 0;  // where the band ends
    int y = 131;
    QPoint icon{11, 127};  // the gear icon, over the band's left end
};

// The light-blue band with the gear icon that marks a technological-physical
// page; it lies along the top edge of the main panel frame.
void levelBand(Page& page, const LevelBandSpec& spec);

// The white box with a grey outline round the main text and figures. Listed
// after what it encloses it is a mask frame, which leaves them visible.
void mainPanelFrame(Page& page, QRect box, bool mask = false);

} // namespace veloran
