#pragma once

#include <QImage>

#include <cstddef>
#include <deque>
#include <functional>

namespace veloran {

class Page;
class Program;

// Readies the pages for their first showing while the program waits for the
// user, one short piece at a time, so that a click waits for one piece at
// most: the labels are measured, and the text pictures set and drawn once so
// that the fonts are loaded and their caches hold every glyph; then a page
// not shown lets its set text go, to be set again, quickly, when it is shown.
// Photos and bitmaps are left to their first showing (see
// decodePicturesAhead): all of them decoded would hold more memory than the
// program may take. What a page shows does not depend on how much of this
// was done.
class PagePreparation {
public:
    explicit PagePreparation(const Program& program) : program_(program) {}

    // Does the next piece; false once every page is ready.
    bool step();

private:
    void plan(Page& page);

    const Program& program_;
    std::size_t nextPage_ = 0;
    std::deque<std::function<void()>> work_;
    QImage scratch_;  // the glyphs are drawn here; what lands in it is never shown
};

// Starts decoding, on worker threads, the photos and bitmaps of a page about
// to be shown that are not decoded yet; its first paint takes them.
void decodePicturesAhead(const Page& page);

} // namespace veloran
