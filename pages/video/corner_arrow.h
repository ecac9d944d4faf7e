#pragma once

#include "ui/builders.h"
#include "ui/diagonal_arrow.h"

namespace veloran {

// The grey arrow in a photo's corner pointing across to its caption or button.
inline void cornerArrow(Page& page, QPoint at, artwork::Diagonal diagonal)
{
    const auto picture = artwork::diagonalArrowIcon(diagonal);
    image(page, {.box = {at, picture->size()}, .picture = picture, .autoSize = true});
}

} // namespace veloran
