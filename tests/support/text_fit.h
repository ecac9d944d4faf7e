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

// Lines of a page's text pictures that a reader would see as badly spaced:
// spaces widened by more than a pixel each to reach a pinned word, or a hole
// between two words wider than about twice a normal space (a word pinned to a
// place, with the room before it left open). Gaps before a tab stop (a pin
// not preceded by a space, as in formulas) are the author's. One line per
// fault.
std::vector<std::string> wideWordGaps(const Page& page);

// Labels of a page that do not show their whole text as laid out: ink cut off
// by the label's own box, ink running into another label's text, under an
// element drawn over it, or across the edge of an element below it. One line
// per fault.
std::vector<std::string> labelMisfits(const Page& page);

} // namespace veloran::testing
