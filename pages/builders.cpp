/*
 * Turns each spec into a page element: the element is made, its fields are filled in, and
 * ownership passes to page.add, whose returned reference is what callers go on with. Click
 * bindings, pictures and file loads come after that step and work on the added element.
 */
#include "pages/builders.h"

namespace veloran {

Shape& shape(Page& page, const ShapeSpec& spec)
{
    auto s = std::make_unique<Shape>();
    s->name = spec.name;
    s->box = spec.box;
    s->type = spec.type;
    s->brush = spec.fill;
    // A missing outline is carried by penClear alone; the black pen set beside it is just a
    // filler.
    s->penClear = !spec.outline.has_value();
    s->pen = spec.outline.value_or(colors::black);
    s->penWidth = spec.penWidth;
    s->mask = spec.mask;
    s->cursor = spec.cursor;
    s->hint = spec.hint;
    return page.add(std::move(s));
}

Shape& band(Page& page, QRect box, QColor colour)
{
    return shape(page, {.box = box, .fill = colour, .outline = colour});
}

Shape& line(Page& page, QRect box, QColor colour)
{
    return shape(page, {.box = box, .outline = colour});
}

Label& text(Page& page, const TextSpec& spec)
{
    auto l = std::make_unique<Label>();
    l->name = spec.name;
    // A default QSize is invalid (-1 x -1), so such a label starts at 65 x 17. QSize(0, 0) counts
    // as valid and would be used as given.
    l->box = QRect(spec.at, spec.size.isValid() ? spec.size : QSize(65, 17));
    // With usePageFont the label's font is left untouched here and spec.font is ignored.
    if (!spec.usePageFont)
        l->font = spec.font;
    l->transparent = !spec.background.has_value();
    l->color = spec.background;
    l->autoSize = spec.autoSize;
    l->alignment = spec.alignment;
    l->lineDrop = spec.lineDrop;
    l->wordWrap = spec.wordWrap;
    l->enabled = spec.enabled;
    l->visible = spec.visible;
    l->showHint = spec.showHint;
    l->hint = spec.hint;
    l->cursor = spec.cursor;
    l->setCaptionRaw(spec.caption);
    return page.add(std::move(l));
}

Label& clickArea(Page& page, const ClickAreaSpec& spec)
{
    auto l = std::make_unique<Label>();
    l->name = spec.name;
    l->box = spec.box;
    l->transparent = true;
    l->autoSize = false;
    l->cursor = spec.cursor;
    l->hint = spec.hint;
    l->enabled = spec.enabled;
    // The move leaves `l` empty, so from here on only `added` may be used.
    Label& added = page.add(std::move(l));
    // A shared handler takes precedence: if both are given, onClick is ignored.
    if (spec.sharesClickOf)
        page.shareClick(added, *spec.sharesClickOf);
    else if (spec.onClick)
        page.bindClick(added, *spec.onClick);
    return added;
}

Image& image(Page& page, const ImageSpec& spec)
{
    auto i = std::make_unique<Image>();
    i->name = spec.name;
    i->box = spec.box;
    i->autoSize = spec.autoSize;
    Image& added = page.add(std::move(i));
    if (spec.picture)
        added.assign(spec.picture);
    return added;
}

ScrollBox& scrollBox(Page& page, QRect viewport)
{
    auto box = std::make_unique<ScrollBox>();
    box->box = viewport;
    return page.add(std::move(box));
}

Image& loadedImage(Page& page, QRect box, const QString& path, bool autoSize)
{
    Image& added = image(page, {.box = box, .autoSize = autoSize});
    addPictureLoad(page, added, path);
    return added;
}

void addPictureLoad(Page& page, const Image& target, const QString& path)
{
    // The entry identifies its target by name, so the image must have its final name by now.
    page.loads().push_back({target.name, path});
}

} // namespace veloran
