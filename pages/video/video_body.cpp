/*
 * Supplies the shared pieces of the video pages: path entries at fixed places, the page head,
 * framed sections, property columns, page-turn bands and figure captions. Each function breaks its
 * piece down into calls to the body builders and keeps no state of its own. Later calls lie over
 * earlier ones, so the order inside a function matters. In several specs 0 means "work it out from
 * the geometry".
 */
#include "pages/video/video_body.h"

#include "pages/body/concept_window.h"

namespace veloran {

PathEntry videoRootEntry()
{
    return {.box = {11, 69}, .caption = QStringLiteral("VIDEO TECHNIKA"), .page = 301, .captionAt = QPoint(36, 69),
            .clickArea = QRect(11, 61, 160, 33)};
}

PathEntry displaysEntry()
{
    return {.box = {179, 69}, .caption = QStringLiteral("ZOBRAZOVACÍ PRVKY"), .subtitle = QStringLiteral("> IMAGING ELEMENTS"),
            .page = 302, .captionAt = QPoint(204, 69), .subtitleAt = QPoint(204, 88), .clickArea = QRect(179, 61, 191, 41)};
}

PathEntry cameraSensorsEntry()
{
    return {.box = {179, 69}, .caption = QStringLiteral("SNÍMACÍ PRVKY"), .subtitle = QStringLiteral("> SENSOR ELEMENTS"),
            .page = 350, .captionAt = QPoint(204, 69), .subtitleAt = QPoint(204, 88), .clickArea = QRect(179, 61, 150, 46)};
}

PathEntry displayKindEntry(const QString& caption, const QString& subtitle, int page)
{
    PathEntry entry{.box = {378, 69}, .caption = caption, .subtitle = subtitle, .page = page,
                    .captionAt = QPoint(403, 69), .subtitleAt = QPoint(404, 88)};
    // Without a page there is nowhere to lead, so the entry gets no click area.
    if (page >= 0)
        entry.clickArea = QRect(378, 61, 158, 41);
    return entry;
}

PathEntry cameraSensorEntry(const QString& caption, const QString& subtitle)
{
    return {.box = {337, 69}, .caption = caption, .subtitle = subtitle, .captionAt = QPoint(362, 69),
            .subtitleAt = QPoint(363, 88)};
}

PathEntry tubeTypeEntry(const QString& caption, int captionX)
{
    return {.box = {544, 69}, .caption = caption, .captionAt = QPoint(captionX, 69)};
}

void videoHead(Page& page, std::vector<PathEntry> entries)
{
    contentChrome(page, branchPageChrome());
    contentPath(page, {.entries = std::move(entries)});
}

void levelBandAlong(Page& page, QRect section, const SectionBand& band)
{
    // Since 0 stands for "not given", a band cannot be put at y = 0. For a section {20, 118, 984,
    // 630} the defaults are y = 108, right = 1003 + 2 = 1005 and the icon at (11, 103). The icon
    // follows the y chosen here, also when the caller gave it.
    const int y = band.y ? band.y : section.top() - 10;
    const int right = band.right ? band.right : section.right() + 2;
    levelBand(page, {.left = band.left, .right = right, .y = y, .icon = band.icon.value_or(QPoint(section.left() - 9, y - 5))});
}

void framedSection(Page& page, QRect frame, const SectionBand& band, bool mask)
{
    // The frame goes first so that the band lies over its top edge.
    mainPanelFrame(page, frame, mask);
    levelBandAlong(page, frame, band);
}

void propertySection(Page& page, const PropertySectionSpec& spec)
{
    sectionBar(page, spec.at, spec.caption, spec.width, spec.alignment);
    // Starts at the lower edge of the 16 px bar, so with no boxes the rule ends there.
    int bottom = spec.at.y() + 16;
    for (const PropertyBoxSpec& box : spec.boxes) {
        propertyBox(page, box);
        // QRect::bottom() is y + height - 1, hence the 1: a box at 532 with height 61 gives 593.
        bottom = box.box.bottom() + 1;
    }
    const int top = spec.ruleTop ? spec.ruleTop : spec.at.y() + 4;
    // The rule is the last pixel column inside the width: at x = 683 and width 321 it stands at
    // 1003. The last argument is a height, so the top is taken off the bottom.
    line(page, {spec.at.x() + spec.width - 1, top, 1, (spec.ruleBottom ? spec.ruleBottom : bottom) - top}, colors::black);
}

// Takes the spec by value because it overwrites caption and alignment; what the caller put there
// is lost.
void tradeNameSection(Page& page, PropertySectionSpec spec)
{
    spec.caption = QStringLiteral(" ®");
    spec.alignment = Alignment::Left;
    propertySection(page, spec);
}

void pageTurnBand(Page& page, const PageTurnSpec& spec)
{
    text(page, {.at = spec.band.topLeft(), .background = colors::black, .size = spec.band.size(), .autoSize = false});
    // This QString constructor repeats one character, so 19 gives nineteen arrows and 0 gives an
    // empty string.
    text(page, {.at = spec.arrowsAt, .caption = QString(spec.arrows, QLatin1Char(spec.forward ? '>' : '<')),
                .font = arialBlack(-20, colors::white)});
    clickArea(page, {.box = spec.band, .onClick = Action::show(spec.target)});
}

void figureCaption(Page& page, QPoint at, const QString& number, const QString& name, std::optional<QPoint> nameAt)
{
    // Calls the three-argument overload from the body builders, not itself, since name has no
    // default here.
    figureCaption(page, at, number);
    captionLine(page, nameAt.value_or(at + QPoint(0, 16)), name);
}

void figureNumberOverEdge(Page& page, QPoint at, const QString& number)
{
    // The 13 px square starts 17 px left of the number, which leaves a gap of 4 px.
    shape(page, {.box = {at + QPoint(-17, 1), QSize(13, 13)}, .fill = colors::boxFill, .outline = std::nullopt});
    text(page, {.at = at, .caption = number, .font = arial(-12), .background = colors::ground(page.kind())});
}

void figureCaptionOverEdge(Page& page, QPoint at, const QString& number, const QString& name, std::optional<QPoint> nameAt)
{
    figureNumberOverEdge(page, at, number);
    // A pixel higher than a plain name line, the plate covers the edge it
    // lies on and accents of capitals stand clear of it.
    text(page, {.at = nameAt.value_or(at + QPoint(0, 16)) - QPoint(0, 1), .caption = name, .font = arial(-12),
                .background = colors::ground(page.kind())});
}

} // namespace veloran
