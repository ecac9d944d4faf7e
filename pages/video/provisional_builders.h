/*
 * Header-only builders for a black page-turn band and for the head of a display page. The band
 * takes its arrows as a finished string, and the head writes out the first two path entries
 * itself, leaving only the third to the caller.
 */
#pragma once

// Stand-ins until the shared video builders arrive; removed then.
#include "pages/body/body.h"

namespace veloran {

struct PageTurnBandSpec {
    QRect band;
    QPoint arrowsAt;
    QString arrows;
    int target = -1;
};

inline void pageTurnBand(Page& page, const PageTurnBandSpec& spec)
{
    // A text without a caption serves as a filled rectangle; with autoSize off it keeps the band's
    // size instead of shrinking to its empty content.
    text(page, {.at = spec.band.topLeft(), .background = colors::black, .size = spec.band.size(), .autoSize = false});
    text(page, {.at = spec.arrowsAt, .caption = spec.arrows, .font = arialBlack(-20, colors::white)});
    // Comes last so that it covers the band and the arrows alike.
    clickArea(page, {.box = spec.band, .onClick = Action::show(spec.target)});
}

} // namespace veloran

namespace veloran {

struct DisplayHeadStandIn {
    QString caption;
    QString subtitle;
};

inline void displayHead(Page& page, const DisplayHeadStandIn& head)
{
    contentChrome(page);
    // The third entry carries the number of the page being built, so one function serves any
    // display page.
    contentPath(page, {.entries = {{.box = {11, 69}, .caption = QStringLiteral("VIDEO TECHNIKA"), .page = 301,
                                    .clickArea = QRect(11, 61, 160, 33)},
                                   {.box = {179, 69}, .caption = QStringLiteral("ZOBRAZOVACÍ PRVKY"),
                                    .subtitle = QStringLiteral("> IMAGING ELEMENTS"), .page = 302,
                                    .clickArea = QRect(179, 61, 191, 41)},
                                   {.box = {378, 69}, .caption = head.caption, .subtitle = head.subtitle,
                                    .page = page.number(), .subtitleAt = QPoint(404, 88)}}});
}

} // namespace veloran
