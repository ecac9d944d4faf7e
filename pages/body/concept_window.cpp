#include "pages/body/concept_window.h"

#include "app/page.h"
#include "pages/body/content_path.h"
#include "pages/body/level_band.h"
#include "ui/builders.h"

namespace veloran {

void conceptPath(Page& page, const ConceptPathSpec& spec)
{
    PathEntry family{.box = {11, 31}, .caption = spec.caption, .subtitle = spec.subtitle,
                     .page = spec.parent < 0 ? page.number() : spec.parent,
                     .captionAt = QPoint(35, 31), .subtitleAt = QPoint(37, 50)};
    ContentPathSpec path{.entries = {family}, .switching = true};
    if (spec.parent >= 0) {
        path.entries.front().clickArea = spec.parentClickArea;
        path.entries.push_back({.box = spec.kindBox, .caption = spec.kind, .page = page.number(),
                                .captionAt = spec.kindCaptionAt});
    }
    contentPath(page, path);
}

void conceptPanel(Page& page, const ConceptPanelSpec& spec)
{
    mainPanelFrame(page, {spec.left, spec.top, 854 - spec.left, spec.bottom - spec.top});
    levelBand(page, {.left = spec.bandLeft, .right = 855, .y = spec.bandY, .icon = {spec.iconX, spec.bandY - 4}});
}

void symbolHighlight(Page& page, QRect box)
{
    shape(page, {.box = box, .fill = colors::yellow, .outline = std::nullopt, .mask = true});
}

void captionLine(Page& page, QPoint at, const QString& caption)
{
    text(page, {.at = at, .caption = caption, .font = arial(-12)});
}

void captionOverPhoto(Page& page, QPoint at, const QString& caption)
{
    shape(page, {.box = {at + QPoint(-17, 1), QSize(13, 13)}, .fill = colors::boxFill, .outline = std::nullopt});
    text(page, {.at = at, .caption = caption, .font = arial(-12, colors::white)});
}

} // namespace veloran
