/*
 * Draws the level band with its gear icon, and the outlined panel box, as plain page elements.
 */
#include "pages/body/level_band.h"

#include "drawing/artwork.h"
#include "pages/builders.h"

namespace veloran {

void levelBand(Page& page, const LevelBandSpec& spec)
{
    // `right` is exclusive and defaults to 0, so callers must set it: 36 to 855 gives 819 px.
    shape(page, {.box = {spec.left, spec.y, spec.right - spec.left, 17}, .fill = colors::titleStrip, .outline = std::nullopt});
    image(page, {.box = {spec.icon, QSize(34, 35)}, .picture = artwork::gearIcon(), .autoSize = true});
}

void mainPanelFrame(Page& page, QRect box, bool mask)
{
    shape(page, {.box = box, .outline = colors::border, .mask = mask});
}

} // namespace veloran
