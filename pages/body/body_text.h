#pragma once

#include <QRect>
#include <QStringView>

#include "drawing/text_picture.h"

namespace veloran {

class Image;
class Page;

struct TextPictureSpec {
    QRect box;  // its place and natural size
    TextStyle style;  // body text unless the page sets it otherwise
    QStringView markup;
};

// An explanatory text, typeset once into a transparent picture of the box's size.
Image& textPicture(Page& page, const TextPictureSpec& spec);

// The larger text of the branch overview pages.
TextStyle overviewText();

} // namespace veloran
