/*
 * Runs the body builders on one empty page and checks the elements they leave there: place, size,
 * colours, list order and handlers. Each test calls a builder and then reads the page back through
 * the fixture's lookups, which walk the element list from front to back, so an index such as
 * shapes()[0] means the first shape in that list. The lookups see whatever is on the page, so a
 * test that reuses the page for another check by index or count clears the list first.
 */
#include <gtest/gtest.h>

#include "app/page.h"
#include "pages/body/body.h"

namespace veloran {
namespace {

// A bare content page to build bodies on, and a few ways to look at what they added.
class BodyBuilders : public ::testing::Test {
protected:
    // The path test gives its current entry this same number, 104, so both have to change
    // together.
    Page page{104, nullptr};

    // The cast is unchecked: E has to be the class that goes with the given kind. The pointers are
    // borrowed from the page, so fetch them again after elements().clear().
    template <class E>
    std::vector<const E*> all(Element::Kind kind) const
    {
        std::vector<const E*> found;
        for (const auto& e : page.elements())
            if (e->kind() == kind)
                found.push_back(static_cast<const E*>(e.get()));
        return found;
    }
    std::vector<const Label*> labels() const { return all<Label>(Element::Kind::Label); }
    std::vector<const Shape*> shapes() const { return all<Shape>(Element::Kind::Shape); }
    // The match is exact and the first hit wins; null means no such label. Trailing spaces count,
    // as in "TLAKOVÉ " below.
    const Label* captioned(const QString& caption) const
    {
        for (const Label* l : labels())
            if (l->caption() == caption)
                return l;
        return nullptr;
    }
    // Click areas are recognised only by their empty caption, so a builder that adds an
    // uncaptioned label for another purpose would raise the counts checked below.
    std::vector<const Label*> clickAreas() const
    {
        std::vector<const Label*> areas;
        for (const Label* l : labels())
            if (l->caption().isEmpty())
                areas.push_back(l);
        return areas;
    }
    // Covers onClick only; the tests of links that act on mouse down ask page.handler()
    // themselves.
    const Action* clickAction(const Element& e) const { return page.handler(e.onClick); }
};

// The height of 33 is the 17-pixel box with 8 pixels above and below it: for y = 200 the area runs
// from 192 up to 225. A subtitle makes it 8 pixels taller, 41.
TEST_F(BodyBuilders, TopicButtonDefaultsFollowTheCaptionAndSubtitle)
{
    const struct {
        const char* what;
        TopicButtonSpec spec;
        int areaHeight;
    } cases[] = {
        {"right, no subtitle", {.box = {100, 200}, .caption = "CÍVKOVÉ"}, 33},
        {"right, subtitle", {.box = {100, 200}, .caption = "UHLÍKOVÉ", .subtitle = "> ODPOROVÉ"}, 41},
        {"left, subtitle", {.box = {300, 200}, .caption = "UHLÍKOVÉ", .subtitle = "> ODPOROVÉ", .side = CaptionSide::Left}, 41},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the areas of the earlier cases would still be counted, and the check for
        // exactly one would fail from the second case on.
        page.elements().clear();
        TopicButtonSpec spec = c.spec;
        spec.onClick = Action::show(103);
        topicButton(page, spec);

        const Shape* box = shapes().front();
        EXPECT_EQ(box->box, QRect(spec.box, QSize(17, 17)));
        EXPECT_EQ(box->brush, colors::boxFill);
        EXPECT_EQ(box->pen, colors::border);
        const Label* caption = captioned(spec.caption);
        ASSERT_NE(caption, nullptr);
        if (spec.side == CaptionSide::Right) {
            // The box is 17 wide, so an offset of 25 leaves a gap of 8: a box at x = 100 ends at
            // 117 and its caption starts at 125.
            EXPECT_EQ(caption->box.left(), spec.box.x() + 25);
        } else {
            // QRect::right() is the last pixel inside, hence the + 1. For a box at x = 300 the
            // caption ends at 293, a gap of 7.
            EXPECT_EQ(caption->box.right() + 1, spec.box.x() - 7);
        }
        if (!spec.subtitle.isEmpty()) {
            EXPECT_EQ(captioned(spec.subtitle)->box.top(), caption->box.top() + 19);
        }

        ASSERT_EQ(clickAreas().size(), 1u);
        const Label* area = clickAreas().front();
        EXPECT_EQ(area->box.top(), spec.box.y() - 8);
        EXPECT_EQ(area->box.height(), c.areaHeight);
        // The area must hold both the caption and the box, so that a click on either one lands in
        // it.
        EXPECT_TRUE(area->box.contains(caption->box));
        EXPECT_TRUE(area->box.contains(box->box));
        EXPECT_EQ(area->cursor, Cursor::Hand);
        EXPECT_TRUE(area->hint.isEmpty());
        EXPECT_EQ(clickAction(*area)->family, ActionFamily::Show);
        EXPECT_EQ(clickAction(*area)->target, 103);
    }
}

TEST_F(BodyBuilders, ContentPathMarksTheRouteAndLeavesTheCurrentEntryDead)
{
    // Only the root entry brings a click area of its own; the entry for the page itself has none
    // and must stay without one.
    const PathEntry root{.box = {11, 69}, .caption = "AUDIO TECHNIKA", .page = 101, .clickArea = QRect(11, 61, 160, 33)};
    const PathEntry own{.box = {180, 69}, .caption = "CÍVKOVÉ", .page = 104};
    contentPath(page, {.entries = {root, own}});
    EXPECT_TRUE(captioned("_") && !captioned("+"));
    ASSERT_EQ(clickAreas().size(), 1u);
    EXPECT_EQ(clickAreas().front()->box, QRect(11, 61, 160, 33));
    EXPECT_EQ(clickAction(*clickAreas().front())->target, 101);

    page.elements().clear();
    // The same route with switching on: the click must now carry a Switch action instead of the
    // plain one.
    contentPath(page, {.entries = {root, own}, .switching = true});
    EXPECT_EQ(clickAction(*clickAreas().front())->family, ActionFamily::Switch);

    page.elements().clear();
    // A path made of the root entry alone is marked "+" in place of "_", and nothing in it can be
    // clicked.
    contentPath(page, {.entries = {{.box = {11, 69}, .caption = "CÍVKOVÉ", .page = 104}}, .root = true});
    EXPECT_TRUE(captioned("+") && !captioned("_"));
    EXPECT_TRUE(clickAreas().empty());
}

TEST_F(BodyBuilders, HighlightsAreMaskedFillsOverTheirWords)
{
    // The references stay usable while further builders run, because the page's list holds
    // pointers to its elements and growing it does not move them.
    const Shape& link = activeLink(page, {.box = {34, 192, 184, 16}, .word = "cívkou", .target = 502});
    const Shape& term = glossaryLabel(page, {.box = {48, 322, 121, 16}, .word = "poli", .hint = "> prostor"});
    // A full action takes the place of the target number here, which gives PressSwitch where a
    // bare target gives PressShow.
    const Shape& switching = activeLink(page, {.box = {0, 0, 10, 16}, .word = "x", .action = Action::pressSwitch(505)});
    for (const Shape* s : {&link, &term}) {
        EXPECT_TRUE(s->mask);
        EXPECT_TRUE(s->penClear);
        EXPECT_EQ(s->cursor, Cursor::Hand);
    }
    EXPECT_EQ(link.brush, colors::activeLink);
    EXPECT_EQ(link.word, "cívkou");
    EXPECT_TRUE(link.hint.isEmpty());
    // Links react when the button goes down, so the click handler has to stay empty.
    EXPECT_TRUE(link.onClick.isEmpty());
    EXPECT_EQ(page.handler(link.onMouseDown)->family, ActionFamily::PressShow);
    EXPECT_EQ(page.handler(link.onMouseDown)->target, 502);
    EXPECT_EQ(page.handler(switching.onMouseDown)->family, ActionFamily::PressSwitch);

    EXPECT_EQ(term.brush, colors::glossary);
    EXPECT_EQ(term.hint, "> prostor");
    EXPECT_TRUE(term.hasTooltip());
    // A glossary term offers its tooltip and nothing else, though it shows the hand cursor like a
    // link.
    EXPECT_TRUE(term.onClick.isEmpty() && term.onMouseDown.isEmpty());
}

TEST_F(BodyBuilders, PropertyBoxCaptionCutsTheTopEdge)
{
    sectionBar(page, {683, 95}, "CHARAKTERISTICKÉ VLASTNOSTI");
    propertyBox(page, {.box = {683, 127, 321, 45}, .caption = "TLAKOVÉ", .markup = u"je dána poměrem"});

    const Label* bar = captioned("CHARAKTERISTICKÉ VLASTNOSTI");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->box, QRect(683, 95, 321, 16));
    EXPECT_EQ(bar->color, colors::black);
    EXPECT_EQ(bar->alignment, Alignment::Center);

    const auto& list = page.elements();
    // The builder adds a space after the caption, and the lookup finds the label only with it.
    const Label* caption = captioned("TLAKOVÉ ");
    ASSERT_NE(caption, nullptr);
    // The caption cuts the outline by being opaque in the page's ground colour: it starts at 115,
    // 12 above the box, and reaches below the outline at 127.
    EXPECT_FALSE(caption->transparent);
    EXPECT_EQ(caption->color, colors::ground(page.kind()));
    EXPECT_EQ(caption->box.topLeft(), QPoint(683, 115));
    EXPECT_GT(caption->box.bottom(), 127) << "covers the top outline";
    EXPECT_EQ(list.back().get(), caption) << "listed after the box";
    // The text picture sits just before the caption in the list, 7 pixels in from the box's corner
    // on both axes.
    const auto* text = dynamic_cast<const Image*>(list[list.size() - 2].get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->box.topLeft(), QPoint(690, 134));
    EXPECT_NE(text->picture(), nullptr);
}

TEST_F(BodyBuilders, PanelsStackTheirItemsUnderTheirBands)
{
    advantages(page, {.at = {20, 579}, .width = 322, .items = {"- malé rozměry", "- nízká cena"}});
    const auto bands = shapes();
    EXPECT_EQ(bands[0]->box, QRect(20, 579, 322, 17));
    EXPECT_EQ(bands[0]->brush, colors::green);
    const Shape* box = bands[1];
    // The box starts where the band ends: 579 + 17 = 596.
    EXPECT_EQ(box->box.top(), 596);
    EXPECT_EQ(box->pen, colors::border);
    const Label* first = captioned("- malé rozměry");
    const Label* second = captioned("- nízká cena");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->box.top() - first->box.top(), 16);
    EXPECT_TRUE(box->box.contains(first->box.topLeft()) && box->box.bottom() >= second->box.bottom());
    EXPECT_EQ(captioned("+")->font->color, colors::white);

    page.elements().clear();
    disadvantages(page, {.at = {20, 624}, .width = 322, .items = {"- značný vlastní šum"}});
    EXPECT_EQ(shapes()[0]->brush, colors::red);
    // The minus sign is a shape, not a label like the "+", so here index 1 is the dash and not the
    // box.
    EXPECT_EQ(shapes()[1]->box, QRect(23, 631, 13, 3)) << "the white dash";

    page.elements().clear();
    useBar(page, {.at = {20, 653}, .width = 317,
                  .text = TextPictureSpec{.box = {27, 675, 307, 69}, .markup = u"Na tomto principu"}});
    EXPECT_EQ(shapes()[0]->brush, colors::logoBlue);
    EXPECT_EQ(captioned("POUŽITÍ")->box, QRect(20, 653, 317, 16));
    // The text ends at 675 + 69 = 744 and the box leaves 6 pixels under it, closing at 750.
    EXPECT_EQ(shapes()[1]->box.bottom() + 1, 675 + 69 + 6) << "the box closes under its text";
}

TEST_F(BodyBuilders, FiguresFramesAndLevelBand)
{
    figureCaption(page, {696, 325}, "Obr. Cívkový elektrodynamický mikrofon");
    // The marker stands 17 pixels left of the caption and 1 below its top: 696 - 17 = 679.
    EXPECT_EQ(shapes()[0]->box, QRect(679, 326, 13, 13));
    EXPECT_TRUE(shapes()[0]->penClear);
    EXPECT_EQ(labels()[0]->box.topLeft(), QPoint(696, 325));

    page.elements().clear();
    thumbnail(page, {.box = {20, 234, 145, 97}, .path = "data\\audio005.jpg", .arrow = {149, 312}});
    ASSERT_EQ(page.loads().size(), 1u);
    EXPECT_EQ(page.loads()[0].path, "data\\audio005.jpg");
    EXPECT_TRUE(shapes()[0]->mask) << "the frame lies over the photo";
    EXPECT_EQ(shapes()[0]->box, QRect(20, 234, 145, 97));
    const auto images = all<Image>(Element::Kind::Image);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[1]->box, QRect(149, 312, 15, 19)) << "a long arrow pointing down";

    page.elements().clear();
    levelBand(page, {.right = 722});
    // Only the right edge is given; left 36 and y 131 are defaults. The right edge is exclusive:
    // 722 - 36 = 686.
    EXPECT_EQ(shapes()[0]->box, QRect(36, 131, 686, 17));
    EXPECT_EQ(shapes()[0]->brush, colors::titleStrip);
    EXPECT_TRUE(shapes()[0]->penClear);
    EXPECT_EQ(all<Image>(Element::Kind::Image)[0]->box, QRect(11, 127, 34, 35));

    page.elements().clear();
    levelBand(page, {.left = 192, .right = 855, .y = 300, .icon = QPoint(158, 296)});
    EXPECT_EQ(shapes()[0]->box, QRect(192, 300, 663, 17));
    EXPECT_EQ(all<Image>(Element::Kind::Image)[0]->box.topLeft(), QPoint(158, 296));
}

} // namespace
} // namespace veloran
