#include "app/element.h"

#include <algorithm>

namespace veloran {

void Image::assign(std::shared_ptr<const Picture> picture)
{
    picture_ = std::move(picture);
    // An empty picture (from an empty file) leaves the box as it was.
    if (autoSize && picture_ && !picture_->isEmpty())
        box.setSize(picture_->size());
}

int ScrollBox::maxScroll() const
{
    int bottom = 0;
    for (const auto& child : children)
        bottom = std::max(bottom, child->box.y() + child->box.height());
    return std::max(0, bottom - box.height());
}

void ScrollBox::scrollTo(int y)
{
    scrollY_ = std::clamp(y, 0, maxScroll());
}

} // namespace veloran
