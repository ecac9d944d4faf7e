/*
 * Draws the head that the pages of single diode kinds have in common, with a way back to page 510;
 * the caller picks where the band runs.
 */
#include "pages/physics/diode_head.h"

#include "pages/body/body.h"
#include "pages/body/concept_window.h"

namespace veloran {

void diodeHead(Page& page, const DiodeHeadSpec& spec)
{
    conceptChrome(page);
    // Runs connectorWidth past bandY to fill the corner where the band turns right.
    connectorDown(page, {98, 48}, spec.bandY + connectorWidth);
    connectorAcross(page, {98, spec.bandY}, spec.bandRight);
    conceptPath(page, {.caption = QStringLiteral("DIODY"),
                       .subtitle = QStringLiteral("> DIODE"),
                       .parent = 510,
                       .kind = spec.kind,
                       .kindSubtitle = spec.subtitle,
                       .kindBox = {98, 31},
                       .kindCaptionAt = {122, 31},
                       .kindSubtitleAt = QPoint(124, 50),
                       .parentClickArea = {11, 23, 79, 41}});
}

} // namespace veloran
