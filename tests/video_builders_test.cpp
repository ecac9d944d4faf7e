/*
 * Builds single pieces of a video page body onto an otherwise empty page and checks what each
 * builder adds. A test calls a builder, then finds the resulting elements by kind, caption or
 * position and compares their boxes, colours and flags with worked pixel values. Clicks are
 * resolved through hit testing and the page's handler table but not run, so no program or page
 * stack is needed. Lookups search the whole page, so a test that builds a second variant first
 * empties the element list.
 */
#include <gtest/gtest.h>

#include "app/hit_test.h"
#include "app/page.h"
#include "pages/video/video_body.h"

namespace veloran {
namespace {

// A bare tube page to build video bodies on.
class VideoBuilders : public ::testing::Test {
protected:
    Page page{306, nullptr};

    // The cast is unchecked, so E must be the class that belongs to kind. The result keeps the
    // page's element order, which the tests index into, and its pointers are borrowed: clearing
    // the elements leaves them dangling.
    template <class E>
    std::vector<const E*> all(Element::Kind kind) const
    {
        std::vector<const E*> found;
        for (const auto& e : page.elements())
            if (e->kind() == kind)
                found.push_back(static_cast<const E*>(e.get()));
        return found;
    }
    std::vector<const Shape*> shapes() const { return all<Shape>(Element::Kind::Shape); }
    // The match is exact, trailing spaces included, and the first hit wins. Null means no such
    // label, so callers either assert on it or expect it.
    const Label* captioned(const QString& caption) const
    {
        for (const Label* l : all<Label>(Element::Kind::Label))
            if (l->caption() == caption)
                return l;
        return nullptr;
    }
    // The action a left click at a point would run, or none.
    const Action* clickAt(QPoint point) const
    {
        const Hit hit = mouseTarget(page.elements(), point);
        return hit.element ? page.handler(hit.element->onClick) : nullptr;
    }
};

// The click points lie away from the caption's corner, such as (365, 100) for a caption at (204,
// 69), which shows that the entry reacts beyond its first line of text.
TEST_F(VideoBuilders, ContentPathOfATubePageLeadsUpAndEndsDead)
{
    contentPath(page, {.entries = {videoRootEntry(), displaysEntry(),
                                   displayKindEntry(QStringLiteral("ELEKTRONKOVÉ"), QStringLiteral("> CRT"), 305),
                                   tubeTypeEntry(QStringLiteral("DELTA"))}});
    const struct {
        QString caption;
        QPoint captionAt;
        QPoint clickAt;
        int target;  // -1: dead
    } entries[] = {
        {"VIDEO TECHNIKA", {36, 69}, {20, 62}, 301},
        {"ZOBRAZOVACÍ PRVKY", {204, 69}, {365, 100}, 302},
        {"ELEKTRONKOVÉ", {403, 69}, {530, 98}, 305},
        {"DELTA", {569, 69}, {600, 75}, -1},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.caption.toStdString());
        const Label* caption = captioned(entry.caption);
        // An ASSERT ends the test at once, which is needed here because the next line dereferences
        // the pointer.
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->box.topLeft(), entry.captionAt);
        const Action* action = clickAt(entry.clickAt);
        if (entry.target < 0) {
            EXPECT_EQ(action, nullptr);
        } else {
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->family, ActionFamily::Show);
            EXPECT_EQ(action->target, entry.target);
        }
    }
    EXPECT_EQ(captioned("> IMAGING ELEMENTS")->box.topLeft(), QPoint(204, 88));
    EXPECT_EQ(captioned("> CRT")->box.topLeft(), QPoint(404, 88));
    EXPECT_EQ(captioned("+"), nullptr) << "every entry is on the route";
}

TEST_F(VideoBuilders, CameraSensorPathAndTheDisplayKindAsTheCurrentEntry)
{
    // The sensor entry is given no page number, unlike the tube kind entry with 305 in the test
    // above, and so it must be dead, while the overview entry before it leads to 350.
    contentPath(page, {.entries = {videoRootEntry(), cameraSensorsEntry(),
                                   cameraSensorEntry(QStringLiteral("CCD"), QStringLiteral("> CHARGE COUPLED DEVICES"))}});
    EXPECT_EQ(clickAt({320, 104})->target, 350);
    EXPECT_EQ(clickAt({400, 75}), nullptr);
    EXPECT_EQ(captioned("> CHARGE COUPLED DEVICES")->box.topLeft(), QPoint(363, 88));

    // Without this the first path's labels would stay on the page and could answer the lookups and
    // clicks meant for the second.
    page.elements().clear();
    contentPath(page, {.entries = {videoRootEntry(), displaysEntry(), displayKindEntry(QStringLiteral("SEGMENTOVÉ"))}});
    EXPECT_EQ(clickAt({400, 75}), nullptr) << "a kind entry without a page is the page's own";
    EXPECT_EQ(clickAt({200, 75})->target, 302);
}

TEST_F(VideoBuilders, FramedSectionCarriesTheLevelBandOnItsTopEdge)
{
    // With only left given, the band's place follows from the frame: top 232 - 10 = 222, and width
    // 306 + 346 + 1 - 322 = 331. The gear then sits 25 pixels left of the band and 5 above it.
    framedSection(page, {306, 232, 346, 516}, {.left = 322});
    const auto s = shapes();
    ASSERT_EQ(s.size(), 2u);
    // The indices rely on the frame being added before its band.
    EXPECT_EQ(s[0]->box, QRect(306, 232, 346, 516));
    EXPECT_EQ(s[0]->pen, colors::border);
    EXPECT_FALSE(s[0]->mask);
    EXPECT_EQ(s[1]->box, QRect(322, 222, 331, 17)) << "ten pixels above, one past the right edge";
    EXPECT_EQ(s[1]->brush, colors::titleStrip);
    const auto gear = all<Image>(Element::Kind::Image);
    ASSERT_EQ(gear.size(), 1u);
    EXPECT_EQ(gear[0]->box, QRect(297, 217, 34, 35)) << "over the band's left end";

    page.elements().clear();
    // An explicit y and icon replace the derived places, but the width still follows the frame: 20
    // + 984 + 1 - 31 = 974. The last argument turns on the frame's mask.
    framedSection(page, {20, 112, 984, 636}, {.left = 31, .y = 106, .icon = QPoint(10, 102)}, true);
    EXPECT_TRUE(shapes()[0]->mask);
    EXPECT_EQ(shapes()[1]->box, QRect(31, 106, 974, 17));
    EXPECT_EQ(all<Image>(Element::Kind::Image)[0]->box.topLeft(), QPoint(10, 102));
}

TEST_F(VideoBuilders, PropertySectionHasCaptionsCuttingTheBoxesAndARuleOnTheRight)
{
    propertySection(page, {.at = {683, 106}, .caption = QStringLiteral("OPTICKÉ VLASTNOSTI"),
                           .boxes = {{.box = {683, 138, 321, 30}, .caption = QStringLiteral("AKTIVNÍ"), .markup = u"zdroj"},
                                     {.box = {683, 184, 321, 46}, .caption = QStringLiteral("PASIVNÍ"), .markup = u"světlo"}}});
    const Label* bar = captioned("OPTICKÉ VLASTNOSTI");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->alignment, Alignment::Center);
    // The builder appends a space to a box caption, so the names looked up here carry one. The
    // label must be opaque to interrupt the box's line behind it.
    for (const char* name : {"AKTIVNÍ ", "PASIVNÍ "}) {
        const Label* caption = captioned(QString::fromUtf8(name));
        ASSERT_NE(caption, nullptr) << name << " ends with a space";
        EXPECT_FALSE(caption->transparent);
    }
    // The second box starts at y 184, so a caption reaching below that overlaps its top edge.
    EXPECT_GT(captioned("PASIVNÍ ")->box.bottom(), 184);
    // The rule is expected as the last shape added. Its x is the boxes' last pixel column, 683 +
    // 321 - 1 = 1003, and it runs from 106 + 4 = 110 down to 184 + 46 = 230, hence the height of
    // 120.
    const Shape* rule = shapes().back();
    EXPECT_EQ(rule->box, QRect(1003, 110, 1, 120)) << "from under the bar's top to the last box's bottom";
    EXPECT_EQ(rule->pen, colors::black);

    page.elements().clear();
    // No caption is passed, so the bar shows its own sign. ruleTop sets where the rule starts, and
    // its height is the rest down to the box's end: 298 + 64 - 274 = 88.
    tradeNameSection(page, {.at = {545, 266}, .width = 259,
                            .boxes = {{.box = {545, 298, 259, 64}, .caption = QStringLiteral("Trinitron"), .markup = u"název"}},
                            .ruleTop = 274});
    const Label* tradeBar = captioned(" ®");
    ASSERT_NE(tradeBar, nullptr);
    EXPECT_EQ(tradeBar->alignment, Alignment::Left);
    EXPECT_EQ(tradeBar->box, QRect(545, 266, 259, 16));
    EXPECT_EQ(tradeBar->color, colors::black);
    EXPECT_EQ(shapes().back()->box, QRect(803, 274, 1, 88));

    page.elements().clear();
    propertyBox(page, {.box = {38, 581, 321, 63}, .caption = QStringLiteral("NaturalFlat"), .captionSpace = false,
                       .markup = u"obecné"});
    EXPECT_NE(captioned("NaturalFlat"), nullptr) << "a caption may stand without the space";
}

TEST_F(VideoBuilders, PageTurnBandIsClickableAllOverAndTurnsBothWays)
{
    const struct {
        PageTurnSpec spec;
        QString arrows;
    } cases[] = {
        {{.band = {769, 469, 255, 24}, .arrowsAt = {773, 467}, .arrows = 5, .forward = true, .target = 354}, ">>>>>"},
        {{.band = {0, 542, 253, 24}, .arrowsAt = {2, 540}, .arrows = 3, .forward = false, .target = 353}, "<<<"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arrows.toStdString());
        // The count of three labels below holds only for a page with a single band on it.
        page.elements().clear();
        pageTurnBand(page, c.spec);
        const auto labels = all<Label>(Element::Kind::Label);
        ASSERT_EQ(labels.size(), 3u);
        EXPECT_EQ(labels[0]->box, c.spec.band);
        EXPECT_FALSE(labels[0]->transparent);
        EXPECT_EQ(labels[0]->color, colors::black);
        const Label* arrows = captioned(c.arrows);
        ASSERT_NE(arrows, nullptr);
        EXPECT_EQ(arrows->box.topLeft(), c.spec.arrowsAt);
        EXPECT_EQ(arrows->font->name, "Arial Black");
        EXPECT_EQ(arrows->font->color, colors::white);
        // QRect::bottomRight is the last pixel inside, (1023, 492) for the first band, so the
        // point one further on both axes must be dead. The third point lies on the arrows, which
        // must not block the click on the band.
        for (QPoint corner : {c.spec.band.topLeft(), c.spec.band.bottomRight(), c.spec.arrowsAt + QPoint(8, 8)}) {
            const Action* action = clickAt(corner);
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->family, ActionFamily::Show);
            EXPECT_EQ(action->target, c.spec.target);
            EXPECT_EQ(cursorAt(page.elements(), corner), Cursor::Hand);
        }
        EXPECT_EQ(clickAt(c.spec.band.bottomRight() + QPoint(1, 1)), nullptr);
    }
}

TEST_F(VideoBuilders, TwoLineFigureCaption)
{
    // Without a fifth argument the second line goes 16 pixels under the first at the same x, 289 +
    // 16 = 305. The next call places it explicitly, further left than its first line.
    figureCaption(page, {39, 289}, QStringLiteral("Obr. 1"), QStringLiteral("Čtyřstranná konstrukce"));
    figureCaption(page, {561, 330}, QStringLiteral("Obr. 2"), QStringLiteral("Vícestranná konstrukce"), QPoint(466, 346));
    EXPECT_EQ(captioned("Obr. 1")->box.topLeft(), QPoint(39, 289));
    EXPECT_EQ(captioned("Čtyřstranná konstrukce")->box.topLeft(), QPoint(39, 305));
    EXPECT_EQ(captioned("Vícestranná konstrukce")->box.topLeft(), QPoint(466, 346));
    EXPECT_EQ(shapes().size(), 2u) << "one square per caption";
}

} // namespace
} // namespace veloran
