#pragma once

#include <string>
#include <vector>

namespace veloran {
class Page;
}

namespace veloran::testing {

// Whether a page's text pictures fit the places they are given: nothing is
// cut off (a glyph's antialiased edge may stray by a pixel).
struct TextFit {
    int textPictures = 0;
    std::vector<std::string> overflows;  // one line per text that does not fit
};

void checkTextPicturesFit(const Page& page, TextFit& result);

} // namespace veloran::testing
