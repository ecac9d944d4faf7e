#include <gtest/gtest.h>

#include "app/hit_test.h"
#include "app/tooltip.h"
#include "pages/builders.h"
#include "support/program_fixture.h"

namespace veloran {
namespace {

// A drawn button (shape and glyph) under a click area, the pattern of every
// chrome button.
struct ButtonPage : Page {
    ButtonPage() : Page(104, nullptr)
    {
        buttonFace = &shape(*this, {.box = {10, 10, 40, 20}});
        area = &clickArea(*this, {.box = {10, 10, 40, 20}, .hint = QStringLiteral("> Tip")});
    }
    Shape* buttonFace;
    Label* area;
};

TEST(HitTest, DisabledClickAreaKeepsItsTooltipButNotItsHandOrTheMouse)
{
    ButtonPage page;
    page.area->enabled = false;
    const QPoint p(20, 20);
    EXPECT_EQ(mouseTarget(page.elements(), p).element, page.buttonFace);
    EXPECT_EQ(cursorAt(page.elements(), p), Cursor::Arrow);
    EXPECT_EQ(tooltipElement(page.elements(), p), page.area);

    page.area->enabled = true;
    EXPECT_EQ(mouseTarget(page.elements(), p).element, page.area);
    EXPECT_EQ(cursorAt(page.elements(), p), Cursor::Hand);
}

TEST(HitTest, GlyphWithoutHintAboveAClickAreaMasksItsTooltipBelowItDoesNot)
{
    ButtonPage above;
    text(above, {.at = {12, 12}, .caption = QStringLiteral("×"), .font = arial(-13), .showHint = false});
    EXPECT_FALSE(tooltipElement(above.elements(), {14, 14})->hasTooltip());
    EXPECT_TRUE(tooltipElement(above.elements(), {45, 25})->hasTooltip());

    Page below(104, nullptr);
    text(below, {.at = {12, 12}, .caption = QStringLiteral("×"), .font = arial(-13), .showHint = false});
    Label& area = clickArea(below, {.box = {10, 10, 40, 20}, .hint = QStringLiteral("> Tip")});
    EXPECT_EQ(tooltipElement(below.elements(), {14, 14}), &area);
}

TEST(HitTest, InvisibleElementsAreNeitherTargetsNorTooltips)
{
    ButtonPage page;
    page.area->visible = false;
    EXPECT_EQ(mouseTarget(page.elements(), {20, 20}).element, page.buttonFace);
    EXPECT_EQ(tooltipElement(page.elements(), {20, 20}), page.buttonFace);
}

// Clicks through the real mouse input on the real intro page.
class MouseInputTest : public ::testing::Test {
protected:
    testing::ProgramFixture f;
};

TEST_F(MouseInputTest, ReleaseOutsideThePressedElementRunsNoClick)
{
    f.press(0, {380, 340});
    f.release(0, {300, 200});
    EXPECT_EQ(f.stack(), std::vector<int>{0});
    f.click(0, {380, 340});
    EXPECT_EQ(f.stack(), (std::vector<int>{21, 0}));
}

TEST_F(MouseInputTest, SecondPressOfADoubleClickClicksOnlyOnAPageTheFirstBroughtUp)
{
    // First click on the intro page shows Form022; the double click's second
    // press lands on Form022 and is an ordinary click there.
    f.click(0, {380, 405});
    EXPECT_EQ(f.stack(), (std::vector<int>{22, 0}));
    f.mouse.press(f.program.page(22), {30, 30}, MouseButton::Left, /*doubleClick=*/true);
    f.release(22, {30, 30});
    EXPECT_EQ(f.stack(), (std::vector<int>{10, 22, 0})) << "ordinary click: the logo shows the main menu";

    // On the same page a double click's second press gives no further click.
    f.click(10, {940, 45});
    EXPECT_EQ(f.stack(), (std::vector<int>{22, 0})) << "the first click went back";
    f.program.show(10);
    f.click(10, {500, 400});
    f.mouse.press(f.program.page(10), {940, 45}, MouseButton::Left, /*doubleClick=*/true);
    f.release(10, {940, 45});
    EXPECT_EQ(f.stack(), (std::vector<int>{10, 22, 0}));
}

TEST_F(MouseInputTest, RightAndMiddleButtonsDoNotClick)
{
    f.click(0, {380, 340}, MouseButton::Right);
    f.click(0, {380, 340}, MouseButton::Middle);
    EXPECT_EQ(f.stack(), std::vector<int>{0});
}

// While the left button is held on a topic button, a right press over an
// active link belongs to the topic button: the link does not open.
TEST_F(MouseInputTest, LeftButtonCaptureTakesThePressesOfOtherButtons)
{
    const QPoint topicButton(156, 540), activeLink(300, 140);  // Form102: to Form104, to Form503
    f.program.show(101);
    f.program.show(102);
    const std::vector<int> below{102, 101, 0};

    f.press(102, topicButton);
    f.press(102, activeLink, MouseButton::Right);
    f.press(102, activeLink, MouseButton::Middle);
    EXPECT_EQ(f.stack(), below);
    f.release(102, activeLink);
    EXPECT_EQ(f.stack(), below) << "released off the topic button: no click";

    // Once the left button is up, the link answers any button again.
    f.press(102, activeLink, MouseButton::Right);
    EXPECT_EQ(f.stack(), (std::vector<int>{503, 102, 101, 0}));
}

// The pointer takes the shape of what is under it whenever pages come, go or
// change their state, not only when it moves.
TEST_F(MouseInputTest, PointerShapeFollowsPagesThatChangeUnderAStillPointer)
{
    const QPoint topicButton(620, 228), emptyPlace(600, 450);  // on Form101
    const QPoint exitButton(1000, 45);
    f.program.show(101);
    ASSERT_EQ(MouseInput::pointerShape(f.program.page(101), emptyPlace), Cursor::Arrow);

    // Form102 comes up under the pointer resting on Form101's topic button.
    f.move(101, topicButton);
    EXPECT_EQ(f.pointerShape(), Cursor::Hand);
    f.click(101, topicButton);
    ASSERT_EQ(f.stack(), (std::vector<int>{102, 101, 0}));
    EXPECT_EQ(f.pointerShape(), MouseInput::pointerShape(f.program.page(102), topicButton));

    // Form102 goes away where Form101 shows nothing to click.
    f.move(102, emptyPlace);
    f.program.close(f.program.page(102));
    EXPECT_EQ(f.pointerShape(), Cursor::Arrow) << "not the hand Form101 last showed";

    // The exit dialog disables the page under the pointer, and closing it
    // brings the hand back.
    f.move(101, exitButton);
    EXPECT_EQ(f.pointerShape(), Cursor::Hand);
    std::optional<Cursor> underDialog;
    f.platform.script.push_back([&] {
        underDialog = f.pointerShape();
        f.click(20, {350, 150});  // NE
    });
    f.click(101, exitButton);
    EXPECT_EQ(underDialog, Cursor::Arrow);
    EXPECT_EQ(f.pointerShape(), Cursor::Hand);
}

// While the exit dialog is open, the pages under it ignore the mouse: no hand
// and no tooltip, although their elements keep both.
TEST_F(MouseInputTest, PagesDisabledUnderADialogShowNoTooltip)
{
    const QPoint logo(30, 30), exitButton(1000, 45);
    f.program.show(101);
    const Element* tip = f.move(101, logo);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->hasTooltip());

    const Element* tipUnderDialog = tip;
    std::optional<Cursor> shapeUnderDialog;
    f.platform.script.push_back([&] {
        tipUnderDialog = f.move(101, logo);
        shapeUnderDialog = f.pointerShape();
        f.click(20, {350, 150});  // NE
    });
    f.click(101, exitButton);
    EXPECT_EQ(tipUnderDialog, nullptr);
    EXPECT_EQ(shapeUnderDialog, Cursor::Arrow);
    EXPECT_EQ(f.move(101, logo), tip) << "the tooltip is back once the dialog is gone";
}

class RecordingTooltip : public TooltipOutput {
public:
    void showTip(const QString& text, QPoint) override { log.push_back("show " + text.toStdString()); }
    void hideTip() override { log.push_back("hide"); }
    void startTimer(int ms) override { timer = ms; }
    void stopTimer() override { timer = 0; }
    std::vector<std::string> log;
    int timer = 0;
};

TEST(Tooltip, FollowsDelayTimeoutAndReplacementRules)
{
    Label a, b, plain;
    a.hint = QStringLiteral("> A");
    b.hint = QStringLiteral("> B");
    RecordingTooltip out;
    TooltipMachine tip(out);
    using S = TooltipMachine::State;

    struct Step {
        const char* what;
        std::function<void()> act;
        S state;
        int timer;
        std::vector<std::string> log;
    };
    const std::vector<Step> steps = {
        {"onto A", [&] { tip.pointerMoved(&a, {}); }, S::Waiting, 500, {}},
        {"move within A restarts", [&] { out.timer = 0; tip.pointerMoved(&a, {}); }, S::Waiting, 500, {}},
        {"delay ends", [&] { tip.timerFired(); }, S::Showing, 2500, {"show > A"}},
        {"move within A", [&] { tip.pointerMoved(&a, {}); }, S::Showing, 2500, {"show > A"}},
        {"onto B: at once", [&] { tip.pointerMoved(&b, {}); }, S::Showing, 2500, {"show > A", "show > B"}},
        {"times out", [&] { tip.timerFired(); }, S::TimedOut, 2500, {"show > A", "show > B", "hide"}},
        {"stays hidden on B", [&] { tip.pointerMoved(&b, {}); }, S::TimedOut, 2500, {"show > A", "show > B", "hide"}},
        {"straight onto A: at once", [&] { tip.pointerMoved(&a, {}); }, S::Showing, 2500,
         {"show > A", "show > B", "hide", "show > A"}},
        {"a press hides", [&] { tip.dismiss(); }, S::Idle, 0, {"show > A", "show > B", "hide", "show > A", "hide"}},
        {"onto B waits again", [&] { tip.pointerMoved(&b, {}); }, S::Waiting, 500,
         {"show > A", "show > B", "hide", "show > A", "hide"}},
        {"over no tooltip", [&] { tip.pointerMoved(&plain, {}); }, S::Idle, 0,
         {"show > A", "show > B", "hide", "show > A", "hide"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(tip.state(), step.state);
        EXPECT_EQ(out.timer, step.timer);
        EXPECT_EQ(out.log, step.log);
    }

    // After a timeout, passing over a point without tooltip means the full delay again.
    tip.pointerMoved(&a, {});
    tip.timerFired();
    tip.timerFired();
    ASSERT_EQ(tip.state(), S::TimedOut);
    tip.pointerMoved(nullptr, {});
    tip.pointerMoved(&b, {});
    EXPECT_EQ(tip.state(), S::Waiting);
}

} // namespace
} // namespace veloran
