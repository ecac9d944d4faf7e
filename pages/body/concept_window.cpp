/*
 * Adds the recurring parts of concept windows to a page: the path at the top, the main panel with
 * its band, highlights and captions, a pair of circuit columns and a formula of reciprocals. The
 * functions keep no state between calls. Callers choose the order, and it matters where parts
 * overlap, because later ones lie on top.
 */
#include "pages/body/concept_window.h"

#include "app/page.h"
#include "pages/body/body_text.h"
#include "pages/body/content_path.h"
#include "pages/body/level_band.h"
#include "pages/body/panels.h"
#include "pages/builders.h"

namespace veloran {

void conceptPath(Page& page, const ConceptPathSpec& spec)
{
    // A negative parent means the window has no page above it, so this single entry stands for the
    // page itself. Otherwise the entry leads to the parent, gets its click area, and a second
    // entry is added for the current page.
    PathEntry family{.box = {11, 31}, .caption = spec.caption, .subtitle = spec.subtitle,
                     .page = spec.parent < 0 ? page.number() : spec.parent,
                     .captionAt = QPoint(35, 31), .subtitleAt = QPoint(37, 50)};
    ContentPathSpec path{.entries = {family}, .switching = true};
    if (spec.parent >= 0) {
        path.entries.front().clickArea = spec.parentClickArea;
        path.entries.push_back({.box = spec.kindBox, .caption = spec.kind, .subtitle = spec.kindSubtitle,
                                .page = page.number(), .captionAt = spec.kindCaptionAt,
                                .subtitleAt = spec.kindSubtitleAt});
    }
    contentPath(page, path);
}

void conceptPanel(Page& page, const ConceptPanelSpec& spec)
{
    mainPanelFrame(page, {spec.left, spec.top, 854 - spec.left, spec.bottom - spec.top});
    // Without an icon position of its own, the icon sits 4 pixels above the band: a band at 300
    // gives 296.
    levelBand(page, {.left = spec.bandLeft, .right = 855, .y = spec.bandY, .icon = {spec.iconX, spec.iconY.value_or(spec.bandY - 4)}});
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
    // A 13-pixel square to the left of the caption, ending 4 pixels before the text (-17 + 13).
    // Call this after adding the photo, or the photo hides both.
    shape(page, {.box = {at + QPoint(-17, 1), QSize(13, 13)}, .fill = colors::boxFill, .outline = std::nullopt});
    text(page, {.at = at, .caption = caption, .font = arial(-12, colors::white)});
}

void connectionColumns(Page& page, const QString& heading, const QString& seriesCircuit,
                       const QString& parallelCircuit)
{
    sectionBar(page, {20, 378}, heading, 292);
    // The first box ends at 20 + 293 = 313 and the second starts at 312, so they share one column
    // of border.
    const struct {
        QPoint captionAt;
        QRect box;
        const char16_t* caption;
    } columns[] = {{{20, 398}, {20, 410, 293, 200}, u"SÉRIOVÉ"}, {{308, 398}, {312, 410, 305, 200}, u"PARALELNÍ"}};
    for (const auto& column : columns) {
        text(page, {.at = column.captionAt, .caption = QString::fromUtf16(column.caption),
                    .font = arial(-13, colors::windowText, true)});
        shape(page, {.box = column.box, .outline = colors::border});
    }
    loadedImage(page, {30, 445, 273, 110}, seriesCircuit);
    loadedImage(page, {328, 418, 273, 137}, parallelCircuit);
}

void reciprocalSum(Page& page, QPoint at, const QString& quantity, const std::array<int, 4>& bars)
{
    const int widths[] = {11, 15, 15, 15};
    const QString x = QLatin1Char('_') + quantity + QLatin1Char('_');
    QString numerators, operators, denominators;
    for (int i = 0; i < 4; ++i) {
        // Centres the digit over its bar: half the width less 3 gives an offset of 2 for the first
        // bar and 4 for the wider ones.
        numerators += QStringLiteral("\\at{%1}1").arg(bars[i] + widths[i] / 2 - 3);
        denominators += QStringLiteral("\\at{%1}").arg(bars[i]) + x;
        if (i > 0)
            denominators += QStringLiteral("\\sub{%1}").arg(i < 3 ? QString::number(i) : QStringLiteral("n"));
    }
    // Each operator stands midway between two fraction bars; in the wide last
    // gap the two pluses keep the same spacing and the dots stand between them.
    constexpr int operatorWidth = 8;
    constexpr int dotsWidth = 13;
    // Declared outside the loop because the third pass keeps the spacing found in the second. With
    // bars at 0, 25, 56 and 110 the spaces are 3 and 4, so the equals sign stands at 14 and the
    // pluses at 44 and 75. The last plus then falls at 110 - 4 - 8 = 98 and the dots at 84. Bars
    // set too close still get a space of 2.
    int space = 0;
    for (int i = 0; i < 3; ++i) {
        const int end = bars[i] + widths[i];
        if (i < 2)
            space = std::max(2, (bars[i + 1] - end - operatorWidth) / 2);
        operators += QStringLiteral("\\at{%1}").arg(end + space) + (i == 0 ? QStringLiteral("=") : QStringLiteral("+"));
    }
    const int lastPlus = bars[3] - space - operatorWidth;
    const int dots = (bars[2] + widths[2] + space + operatorWidth + lastPlus - dotsWidth) / 2;
    operators += QStringLiteral(" \\at{%1}… \\at{%2}+").arg(dots).arg(lastPlus);
    TextStyle stacked;
    stacked.lineHeight = 11;
    const QString markup = numerators + QLatin1Char('\n') + operators + QLatin1Char('\n') + denominators;
    // The spec holds just a view of the markup, so the string must outlive this call. The picture
    // is 160 wide, so the last bar, 15 wide, should start no further right than 145.
    textPicture(page, {.box = {at, QSize(160, 44)}, .style = stacked, .markup = markup});
    for (int i = 0; i < 4; ++i)
        line(page, {at.x() + bars[i], at.y() + 20, widths[i], 1}, colors::black);
}

} // namespace veloran
