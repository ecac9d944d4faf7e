#include "pages/body/panels.h"

#include "ui/builders.h"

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
        text(page, {.at = {spec.at.x() + 7, y}, .caption = item, .font = arial(-15)});
        y += itemPitch;
    }
}

void whiteCaption(Page& page, QRect bar, const QString& caption)
{
    text(page, {.at = bar.topLeft(), .caption = caption, .font = arial(-13, colors::white, true), .size = bar.size(),
                .autoSize = false, .alignment = Alignment::Center});
}

} // namespace

void advantages(Page& page, const PanelSpec& spec)
{
    band(page, {spec.at, QSize(spec.width, 17)}, colors::green);
    text(page, {.at = spec.at + QPoint(2, -8), .caption = QStringLiteral("+"), .font = arial(-27, colors::white)});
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
    whiteCaption(page, bar, QStringLiteral("POUŽITÍ"));
    itemBox(page, spec, 16);
}

void sectionBar(Page& page, QPoint at, const QString& caption, int width, Alignment alignment)
{
    text(page, {.at = at, .caption = caption, .font = arial(-13, colors::white, true), .background = colors::black,
                .size = {width, 16}, .autoSize = false, .alignment = alignment});
}

void propertyBox(Page& page, const PropertyBoxSpec& spec)
{
    shape(page, {.box = spec.box, .outline = colors::border});
    const QRect inside = spec.box.adjusted(7, 7, -7, -3);
    textPicture(page, {.box = spec.textBox.value_or(inside), .style = spec.style, .markup = spec.markup});
    text(page, {.at = spec.captionAt.value_or(spec.box.topLeft() - QPoint(0, 12)), .caption = spec.captionSpace ? spec.caption + QLatin1Char(' ') : spec.caption,
                .font = arial(-13, colors::windowText, true), .background = page.color});
}

} // namespace veloran
