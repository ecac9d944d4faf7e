/*
 * Lays coloured mask shapes over words of a text picture; links get a mouse-down action, glossary
 * labels only a hint.
 */
#include "pages/body/highlights.h"

#include "pages/builders.h"

namespace veloran {

namespace {

Shape& highlight(Page& page, QRect box, const QString& word, QColor fill, const QString& hint = {})
{
    Shape& s = shape(page, {.box = box, .fill = fill, .outline = std::nullopt, .mask = true, .cursor = Cursor::Hand,
                            .hint = hint});
    // ShapeSpec has no field for the word, so it is set once the shape has been added.
    s.word = word;
    return s;
}

} // namespace

Shape& activeLink(Page& page, const ActiveLinkSpec& spec)
{
    Shape& s = highlight(page, spec.box, spec.word, colors::activeLink);
    // A given action wins over the target, which then has no effect.
    page.bindMouseDown(s, spec.action.value_or(Action::pressShow(spec.target)));
    return s;
}

Shape& glossaryLabel(Page& page, const GlossaryLabelSpec& spec)
{
    return highlight(page, spec.box, spec.word, colors::glossary, spec.hint);
}

} // namespace veloran
