#pragma once

#include "drawing/text_picture.h"

namespace veloran {

// The body text of the camera and display pages: 15 px Arial on the usual
// 16 px pitch, the size their marked words were measured in. `top` moves the
// first line down where a page's marks sit a few pixels lower.
inline TextStyle videoText(int top = 0)
{
    TextStyle style;
    style.font.height = -15;
    style.top = top;
    return style;
}

} // namespace veloran
