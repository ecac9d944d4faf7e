#include "pages/body/figure_caption.h"

#include "ui/builders.h"

namespace veloran {

void figureCaption(Page& page, QPoint at, const QString& caption)
{
    shape(page, {.box = {at + QPoint(-17, 1), QSize(13, 13)}, .fill = colors::boxFill, .outline = std::nullopt});
    text(page, {.at = at, .caption = caption, .font = arial(-12)});
}

} // namespace veloran
