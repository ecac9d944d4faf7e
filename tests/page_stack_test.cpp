/*
 * Drives a PageStack through a fake platform and checks page order, the active page, what gets
 * raised, where pages are placed and when quitting is requested. The fixture owns eight pages and
 * starts each test with page 0 as the main window, shown and activated once. A modal dialog needs
 * its reactions queued in the platform's script before showModal is called, because they run while
 * the dialog is up. Expected stacks are written top first, so {101, 0} means page 101 above the
 * main window.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/page.h"
#include "app/page_stack.h"
#include "pictures/errors.h"
#include "support/fake_platform.h"

namespace veloran {
namespace {

// A page that counts its OnActivate, like a question page.
class CountingPage : public Page {
public:
    explicit CountingPage(int number) : Page(number, kindOf(number), nullptr) {}

    // Static, because the constructor calls it for the base class before the object exists. The
    // exact numbers are tested before the range, so 0 and 20 get their own kinds, 503 is a concept
    // window and 101 is content.
    static PageKind kindOf(int number)
    {
        if (number == 0)
            return PageKind::Intro;
        if (number == 20)
            return PageKind::Dialog;
        return number >= 500 ? PageKind::Concept : PageKind::Content;
    }
    bool hasOnActivate() const override { return true; }
    void onActivate() override { ++activations; }
    int activations = 0;
};

class PageStackTest : public ::testing::Test {
protected:
    PageStackTest() : stack(platform)
    {
        for (int n : {0, 10, 20, 21, 101, 102, 503, 504})
            pages.emplace(n, std::make_unique<CountingPage>(n));
        stack.setMainWindow(&page(0));
        // This showing counts as one activation of page 0, which is why the expected counts below
        // start from {0, 1}.
        stack.show(page(0));
    }

    CountingPage& page(int n) { return *pages.at(n); }

    std::vector<int> numbers() const
    {
        std::vector<int> out;
        for (const Page* p : stack.pages())
            out.push_back(p->number());
        return out;
    }

    std::map<int, int> activations() const
    {
        // Pages with a zero count are left out, so comparing the whole map also proves that no
        // unlisted page was activated.
        std::map<int, int> out;
        for (const auto& [n, p] : pages)
            if (p->activations)
                out[n] = p->activations;
        return out;
    }

    // Declared before the stack, which is constructed from it; swapping the two would hand the
    // stack a platform that does not exist yet.
    testing::FakePlatform platform;
    PageStack stack;
    std::map<int, std::unique_ptr<CountingPage>> pages;
};

// The road from the intro page through the audio branch, a concept window and
// its switch, back, the main menu and out through the exit dialog.
TEST_F(PageStackTest, WorkedExampleMovesPagesAndActivatesByTheRules)
{
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<int> expected;  // top first
        int activeAndFocused;
        std::map<int, int> activationCounts;
    };
    // The steps share one stack, so each expected row builds on the one before and they cannot be
    // reordered. The switch link shows 504 before closing 503: the closed page is then no longer
    // active, and 102 stays at one activation. Closing 504 afterwards uncovers 102 and takes it to
    // two.
    const std::vector<Step> steps = {
        {"start", [] {}, {0}, 0, {{0, 1}}},
        {"DÁLE", [&] { stack.show(page(21)); }, {21, 0}, 21, {{0, 1}, {21, 1}}},
        {"AUDIO TECHNIKA", [&] { stack.show(page(101)); }, {101, 21, 0}, 101, {{0, 1}, {21, 1}, {101, 1}}},
        {"topic button", [&] { stack.show(page(102)); }, {102, 101, 21, 0}, 102, {{0, 1}, {21, 1}, {101, 1}, {102, 1}}},
        {"active link", [&] { stack.show(page(503)); }, {503, 102, 101, 21, 0}, 503,
         {{0, 1}, {21, 1}, {101, 1}, {102, 1}, {503, 1}}},
        {"switch link", [&] { stack.show(page(504)); stack.close(page(503)); }, {504, 102, 101, 21, 0}, 504,
         {{0, 1}, {21, 1}, {101, 1}, {102, 1}, {503, 1}, {504, 1}}},
        {"× of the window", [&] { stack.close(page(504)); }, {102, 101, 21, 0}, 102,
         {{0, 1}, {21, 1}, {101, 1}, {102, 2}, {503, 1}, {504, 1}}},
        {"main menu", [&] { stack.show(page(10)); }, {10, 102, 101, 21, 0}, 10,
         {{0, 1}, {10, 1}, {21, 1}, {101, 1}, {102, 2}, {503, 1}, {504, 1}}},
        {"AUDIO TECHNIKA again", [&] { stack.show(page(101)); }, {101, 10, 102, 21, 0}, 101,
         {{0, 1}, {10, 1}, {21, 1}, {101, 2}, {102, 2}, {503, 1}, {504, 1}}},
        {"back", [&] { stack.close(page(101)); }, {10, 102, 21, 0}, 10,
         {{0, 1}, {10, 2}, {21, 1}, {101, 2}, {102, 2}, {503, 1}, {504, 1}}},
        {"exit dialog, NE",
         [&] {
             platform.script.push_back([&] {
                 EXPECT_EQ(numbers(), (std::vector<int>{20, 10, 102, 21, 0}));
                 // While the dialog is modal the page under it is disabled; the check after the
                 // loop proves that closing the dialog enabled it again.
                 EXPECT_TRUE(page(10).disabled);
                 EXPECT_EQ(stack.modal(), &page(20));
                 stack.close(page(20));
             });
             stack.showModal(page(20));
         },
         {10, 102, 21, 0}, 10,
         // The dialog was activated; the page below was not activated again.
         {{0, 1}, {10, 2}, {20, 1}, {21, 1}, {101, 2}, {102, 2}, {503, 1}, {504, 1}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(numbers(), step.expected);
        EXPECT_EQ(stack.active()->number(), step.activeAndFocused);
        EXPECT_EQ(stack.focused()->number(), step.activeAndFocused);
        EXPECT_EQ(activations(), step.activationCounts);
    }
    EXPECT_FALSE(page(10).disabled);

    // Here the script closes the main window while the dialog is still up, which must produce
    // exactly one quit request and leave page 0 shown.
    platform.script.push_back([&] { stack.close(page(0)); });  // "ANO"
    stack.showModal(page(20));
    EXPECT_TRUE(stack.quitRequested());
    EXPECT_EQ(platform.quitRequests, 1);
    // The main window was never hidden.
    EXPECT_TRUE(page(0).shown);
}

TEST_F(PageStackTest, ShowModalOfAShownDialogFailsAndChangesNothing)
{
    // Page 20 is first shown as an ordinary page, so asking for it as a modal one throws; the
    // order and the modal state must be as before the call.
    stack.show(page(20));
    const auto before = numbers();
    try {
        stack.showModal(page(20));
        FAIL() << "no error";
    } catch (const UserError& error) {
        EXPECT_EQ(withFullStop(error.message()), QStringLiteral("Cannot make a visible window modal."));
    }
    EXPECT_EQ(numbers(), before);
    EXPECT_EQ(stack.modal(), nullptr);
}

TEST_F(PageStackTest, ClosingAPageThatIsNotActiveChangesNothingElse)
{
    stack.show(page(101));
    stack.show(page(102));
    // Page 101 lies beneath 102, so closing it must not activate 102 a second time.
    const int before = page(102).activations;
    stack.close(page(101));
    EXPECT_EQ(numbers(), (std::vector<int>{102, 0}));
    EXPECT_EQ(stack.active(), &page(102));
    EXPECT_EQ(page(102).activations, before);
}

TEST_F(PageStackTest, ShowOfACoveredPageRaisesItWithoutPlacingItAgain)
{
    stack.show(page(101));
    // The value serves as a marker: if showing the page again centred it, this position would be
    // overwritten.
    page(101).position = QPoint(5, 7);  // moved since its first showing
    stack.show(page(102));
    stack.show(page(101));
    EXPECT_EQ(numbers(), (std::vector<int>{101, 102, 0}));
    EXPECT_EQ(page(101).position, QPoint(5, 7));
    EXPECT_EQ(page(101).activations, 2);
    // Showing the active, focused page again changes nothing.
    stack.show(page(101));
    EXPECT_EQ(page(101).activations, 2);
}

TEST_F(PageStackTest, PlacementCentresOnScreenOrDesktopAndNeverGoesNegative)
{
    platform.screen = QSize(1280, 1024);
    platform.desktop = QSize(2560, 1024);
    stack.show(page(101));  // content page: primary screen
    stack.show(page(503));  // concept window: whole desktop
    // With a 1024 x 768 content page this gives (128, 128), and with an 874 x 630 concept window
    // (843, 197).
    EXPECT_EQ(page(101).position, QPoint((1280 - 1024) / 2, (1024 - 768) / 2));
    EXPECT_EQ(page(503).position, QPoint((2560 - 874) / 2, (1024 - 630) / 2));

    // The page is now larger than the screen: plain centring would give (-112, -84), and both
    // coordinates are held at zero.
    platform.screen = QSize(800, 600);
    stack.show(page(102));
    EXPECT_EQ(page(102).position, QPoint(0, 0));
}

TEST_F(PageStackTest, PressOnADisabledPageDoesNothingAndBringsTheDialogBack)
{
    stack.show(page(101));
    platform.script.push_back([&] {
        // Any button: a window manager raises the pressed window over the dialog.
        for (int press = 0; press < 2; ++press) {
            // Emptied on each pass so that the comparison sees only what this one press raised.
            platform.raised.clear();
            EXPECT_FALSE(stack.userPress(page(101)));
            EXPECT_EQ(platform.raised, (std::vector<Page*>{&page(20)}));
            EXPECT_EQ(numbers(), (std::vector<int>{20, 101, 0}));
        }
        stack.close(page(20));
    });
    stack.showModal(page(20));
    EXPECT_EQ(stack.active(), &page(101));
}

TEST_F(PageStackTest, CloseRequestsReachOnlyPagesThatTakeTheMouse)
{
    stack.show(page(101));
    platform.script.push_back([&] {
        // Beneath the dialog: nothing, not even for the main window.
        stack.userClose(page(101));
        // userClose respects the dialog, unlike stack.close, which in the worked example ends the
        // program from beneath it.
        stack.userClose(page(0));
        EXPECT_EQ(numbers(), (std::vector<int>{20, 101, 0}));
        EXPECT_FALSE(stack.quitRequested());
        // The dialog itself: its modal state ends.
        stack.userClose(page(20));
    });
    stack.showModal(page(20));
    EXPECT_EQ(numbers(), (std::vector<int>{101, 0}));
    EXPECT_EQ(stack.active(), &page(101));
    EXPECT_EQ(stack.focused(), &page(101));

    stack.userClose(page(101));
    EXPECT_EQ(numbers(), (std::vector<int>{0}));
    EXPECT_EQ(stack.active(), &page(0));
}

TEST_F(PageStackTest, ClickOnAnInactiveShownPageActivatesAndRaisesIt)
{
    stack.show(page(101));
    EXPECT_TRUE(stack.userPress(page(0)));
    EXPECT_EQ(numbers(), (std::vector<int>{0, 101}));
    EXPECT_EQ(page(0).activations, 2);
}

TEST_F(PageStackTest, TheWindowOfThePageActiveAfterACloseIsActivated)
{
    // Left to the window system, the focus could go to a page beneath or to
    // another program.
    stack.show(page(101));
    stack.show(page(503));
    platform.raised.clear();
    stack.close(page(503));
    EXPECT_EQ(stack.active(), &page(101));
    EXPECT_EQ(platform.raised, (std::vector<Page*>{&page(101)}));
    // Closing a page beneath the active one leaves the focus where it is.
    stack.show(page(102));
    platform.raised.clear();
    stack.close(page(101));
    EXPECT_TRUE(platform.raised.empty());
}

TEST_F(PageStackTest, AnActivatedMainWindowUnderPagesHandsTheFocusToTheActivePage)
{
    stack.show(page(101));
    stack.show(page(503));
    platform.raised.clear();
    // As from the task bar, whose one entry is the main window.
    stack.windowActivated(page(0));
    EXPECT_EQ(platform.raised, (std::vector<Page*>{&page(503)}));
    // Page 0 was activated by the window system but does not move in the stack; only the focus
    // goes back to 503.
    EXPECT_EQ(numbers(), (std::vector<int>{503, 101, 0}));
    // Other pages, and the main window alone, keep what the window system gave them.
    platform.raised.clear();
    stack.windowActivated(page(101));
    EXPECT_TRUE(platform.raised.empty());
    stack.close(page(503));
    stack.close(page(101));
    // A close raises the page it uncovers, so the list is emptied before the main window is tried
    // alone.
    platform.raised.clear();
    stack.windowActivated(page(0));
    EXPECT_TRUE(platform.raised.empty());
}

TEST_F(PageStackTest, ClosingTheMainWindowEndsWithoutHidingIt)
{
    stack.show(page(101));
    // The page above stays where it is: closing the main window asks to quit and takes nothing off
    // the stack.
    stack.close(page(0));
    EXPECT_TRUE(stack.quitRequested());
    EXPECT_TRUE(page(0).shown);
    EXPECT_EQ(numbers(), (std::vector<int>{101, 0}));
}

} // namespace
} // namespace veloran
