/*
 * Turns marked-up text into a picture on the page and supplies the larger style for overview
 * texts.
 */
#include "pages/body/body_text.h"

#include "pages/builders.h"

namespace veloran {

Image& textPicture(Page& page, const TextPictureSpec& spec)
{
    // Works on a copy, because the box decides the size whatever the style says.
    TextStyle style = spec.style;
    style.size = spec.box.size();
    return image(page, {.box = spec.box, .picture = typeset(spec.markup, style)});
}

TextStyle overviewText()
{
    TextStyle style;
    style.font.height = -16;
    style.lineHeight = 18;
    style.dropCapHeight = 45;
    return style;
}

} // namespace veloran
