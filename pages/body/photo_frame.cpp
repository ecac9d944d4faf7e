/*
 * Composes photo outlines, arrow icons and the topic-tree thumbnails built from them.
 */
#include "pages/body/photo_frame.h"

#include "pages/builders.h"

namespace veloran {

void photoFrame(Page& page, QRect box)
{
    shape(page, {.box = box, .outline = colors::border});
}

void maskFrame(Page& page, QRect box)
{
    shape(page, {.box = box, .outline = colors::border, .mask = true});
}

void arrowIcon(Page& page, QPoint at, artwork::Direction direction, artwork::ArrowLength length)
{
    const auto picture = artwork::arrowIcon(direction, length);
    // The box takes its size from the picture, so callers give only the arrow's top-left corner.
    image(page, {.box = {at, picture->size()}, .picture = picture, .autoSize = true});
}

void thumbnail(Page& page, const ThumbnailSpec& spec)
{
    // The photo goes in before its frame, because the masked frame is the variant that follows
    // what it surrounds.
    loadedImage(page, spec.box, spec.path, spec.autoSize);
    maskFrame(page, spec.box);
    arrowIcon(page, spec.arrow, spec.direction);
}

} // namespace veloran
