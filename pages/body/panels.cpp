#include "pages/body/panels.h"

#include "pages/builders.h"

namespace veloran {

namespace {

constexpr int itemPitch = 16;

// The grey-outlined box under a band 17 px high (a bar 16 px high), and its content.
void itemBox(Page& page, const PanelSpec& spec, int headHeight)
{
    const int top = spec.at.y() + headHeight;
    int height = spec.boxHeight;
    if (height == 0)
        height = spec.text ? spec.text->box.bottom() + 1 + 6 - top : itemPitch * int(spec.items.size()) + 9;
    shape(page, {.box = {spec.at.x(), top, spec.width, height}, .outline = colors::border});
    if (spec.text)
        textPicture(page, *spec.text);
    int y = top + 3;
    for (const QString& item : spec.items) {
        // Held inside the box: an item a little too long is set narrower.
        text(page, {.at = {spec.at.x() + 7, y}, .caption = item, .font = arial(-15), .size = {spec.width - 9, 17},
                    .autoSize = false});
        y += itemPitch;
    }
}

// The white bold caption of a 16 px bar: set from the top, the accents of
// Czech capitals (the caron of "Ž", the acute of "Í") would rise above the
// bar; two pixels lower they stay inside and the capitals sit in the middle.
constexpr int barCaptionDrop = 2;

Label& barCaption(Page& page, QRect bar, const QString& caption, Alignment alignment,
                  std::optional<QColor> background = std::nullopt)
{
    return text(page, {.at = bar.topLeft(), .caption = caption, .font = arial(-13, colors::white, true),
                       .background = background, .size = bar.size(), .autoSize = false, .alignment = alignment,
                       .lineDrop = barCaptionDrop});
}

} // namespace

void advantages(Page& page, const PanelSpec& spec)
{
    band(page, {spec.at, QSize(spec.width, 17)}, colors::green);
    // 7 px above the band, the cross of our font stands clear of its top edge.
    text(page, {.at = spec.at + QPoint(2, -7), .caption = QStringLiteral("+"), .font = arial(-27, colors::white)});
    itemBox(page, spec, 17);
}

void disadvantages(Page& page, const PanelSpec& spec)
{
    band(page, {spec.at, QSize(spec.width, 17)}, colors::red);
    band(page, {spec.at + QPoint(3, 7), QSize(13, 3)}, colors::white);
    itemBox(page, spec, 17);
}

void useBar(Page& page, const PanelSpec& spec)
{
    const QRect bar(spec.at, QSize(spec.width, 16));
    band(page, bar, colors::logoBlue);
    barCaption(page, bar, QStringLiteral("POUŽITÍ"), Alignment::Center);
    itemBox(page, spec, 16);
}

void sectionBar(Page& page, QPoint at, const QString& caption, int width, Alignment alignment)
{
    barCaption(page, {at, QSize(width, 16)}, caption, alignment, colors::black);
}

void propertyBox(Page& page, const PropertyBoxSpec& spec)
{
    shape(page, {.box = spec.box, .outline = colors::border});
    const QRect inside = spec.box.adjusted(7, 7, -7, -3);
    if (spec.labels.isEmpty())
        textPicture(page, {.box = spec.textBox.value_or(inside), .style = spec.style, .markup = spec.markup});
    int y = inside.top();
    for (const QString& label : spec.labels) {
        if (spec.wrapLabel)
            text(page, {.at = inside.topLeft(), .caption = label, .font = arial(-14), .size = inside.size(),
                        .autoSize = false, .wordWrap = true});
        else
            text(page, {.at = {inside.left(), y}, .caption = label, .font = arial(-14)});
        y += itemPitch;
    }
    text(page, {.at = spec.captionAt.value_or(spec.box.topLeft() - QPoint(0, 12)),
                .caption = spec.captionSpace ? spec.caption + QLatin1Char(' ') : spec.caption,
                .font = arial(-13, colors::windowText, true), .background = colors::ground(page.kind())});
}

} // namespace veloran
