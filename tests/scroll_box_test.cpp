#include <gtest/gtest.h>

#include "app/hit_test.h"
#include "app/scroll_bar.h"
#include "pages/builders.h"
#include "support/program_fixture.h"

namespace veloran {
namespace {

// The literature page's arrangement: a 984 x 532 viewport whose content is one
// 952 x 772 image at (6, 6), so the content scrolls by at most 246 pixels.
struct ScrollPage : Page {
    ScrollPage() : Page(6, nullptr), box(scrollBox(*this, {20, 106, 984, 532}))
    {
        auto content = std::make_unique<Image>();
        content->box = QRect(6, 6, 952, 772);
        addChild(box, std::move(content));
        text(*this, {.at = {30, 120}, .caption = QStringLiteral("under the box"), .font = arial(-13)});
    }
    ScrollBox& box;
};

TEST(ScrollBox, ArrowsTrackAndThumbScrollWithinTheContentRange)
{
    ScrollPage page;
    ScrollBox& box = page.box;
    EXPECT_EQ(box.maxScroll(), 246);
    const ScrollBarGeometry g = scrollBarGeometry(box);

    const struct {
        const char* what;
        QPoint at;
        int expected;
    } presses[] = {
        {"down arrow", g.downArrow.center(), 8},
        {"down arrow again", g.downArrow.center(), 16},
        {"up arrow", g.upArrow.center(), 8},
        {"track below the thumb: a viewport height, clamped", {g.track.center().x(), g.track.bottom() - 2}, 246},
        {"down arrow at the end", g.downArrow.center(), 246},
        {"track above the thumb", {g.track.center().x(), g.track.top() + 2}, 0},
        {"up arrow at the top", g.upArrow.center(), 0},
        {"content, not the bar", {100, 300}, 0},
    };
    for (const auto& press : presses) {
        pressScrollBar(box, press.at);
        EXPECT_EQ(box.scrollY(), press.expected) << press.what;
    }

    // The thumb drags the content with it, and clamps at the end.
    const QPoint thumb = scrollBarGeometry(box).thumb.center();
    ThumbDrag drag;
    drag.start(box, thumb);
    drag.move(box, thumb + QPoint(0, 40));
    EXPECT_GT(box.scrollY(), 0);
    drag.move(box, thumb + QPoint(0, 2000));
    EXPECT_EQ(box.scrollY(), 246);
}

TEST(ScrollBox, LiesAboveEveryOtherElementOfItsPage)
{
    ScrollPage page;
    // The label declared after the box is still covered by it.
    const Hit hit = mouseTarget(page.elements(), {40, 125});
    EXPECT_EQ(hit.scrollBox, &page.box);
    ASSERT_NE(hit.element, nullptr);
    EXPECT_EQ(hit.element->kind(), Element::Kind::Image);
    // Scrolled content is hit in content coordinates.
    page.box.scrollTo(246);
    EXPECT_EQ(mouseTarget(page.elements(), {30, 630}).element, hit.element);
}

} // namespace
} // namespace veloran
