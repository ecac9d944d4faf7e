/*
 * Runs the program in a fixture and tests the buttons and boxes that frame its pages. A test shows
 * pages by number, clicks at fixed points and compares the resulting stack, which lists the shown
 * pages from the top down and ends with page 0. Other checks read a page's elements directly,
 * without clicking. Tests that click build a new fixture for each case, because a click changes
 * the stack that the next case would start from.
 */
#include <gtest/gtest.h>

#include "app/hit_test.h"
#include "support/program_fixture.h"

namespace veloran {
namespace {

// Each point lies somewhere inside its button; none is meant as a corner or a centre.
constexpr QPoint logo{30, 30}, info{760, 45}, mainMenu{800, 45}, index{850, 45}, quiz{900, 45}, back{940, 45},
    corner{1010, 755};
// Both markers are negative so that they cannot be mistaken for a page number in the result
// column.
constexpr int nothing = -1;  // the click changes nothing
constexpr int closed = -2;   // the page hides itself

// Every button of the chrome on a page that has it, standard or deviating:
// what a click does, and that the tooltip shows either way.
TEST(Chrome, ButtonsActAndDeviatePageByPage)
{
    const struct Row {
        int page;
        QPoint at;
        const char* hint;
        int result;  // page shown on top, or nothing / closed
    } rows[] = {
        {104, logo, "> Hlavní menu", 10},
        {104, info, "> O programu TAVARIN VELORAN", 2},
        {104, mainMenu, "> Hlavní menu", 10},
        {104, index, "> Rejstřík", 50},
        {104, quiz, "> Kontrolní otázky", 800},
        {104, back, "> O krok zpět", closed},
        {104, corner, "> Hlavní menu", 10},
        {2, info, "> O programu TAVARIN VELORAN", nothing},
        {10, logo, "> Hlavní menu", nothing},
        {10, mainMenu, "> Hlavní menu", nothing},
        {10, corner, "> Hlavní menu", nothing},
        {10, back, "> O krok zpět", closed},
        {21, back, "> O krok zpět", nothing},
        {21, corner, "> Hlavní menu", nothing},
        {21, info, "> O programu TAVARIN VELORAN", 2},
        {21, index, "> Rejstřík", 50},
        {22, back, "> O krok zpět", nothing},
        {50, index, "> Rejstřík", nothing},
        {101, corner, "> Hlavní menu", closed},
        {800, quiz, "> Kontrolní otázky", nothing},
        {807, quiz, "> Kontrolní otázky", nothing},
        {807, back, "> O krok zpět", nothing},
        {807, mainMenu, "> Hlavní menu", 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QStringLiteral("page %1 at %2,%3").arg(row.page).arg(row.at.x()).arg(row.at.y()).toStdString());
        testing::ProgramFixture f;
        f.program.show(row.page);
        Page& page = f.program.page(row.page);
        const Element* tip = tooltipElement(page.elements(), row.at);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->hint, QString::fromUtf8(row.hint));
        EXPECT_TRUE(tip->hasTooltip());
        const bool disabled = row.result == nothing;
        // The cursor is what tells a dead button from a live one. A button that closes its page
        // does act, so it needs the hand as well.
        EXPECT_EQ(cursorAt(page.elements(), row.at), disabled ? Cursor::Arrow : Cursor::Hand);

        f.click(row.page, row.at);
        // Three outcomes are possible. For page 104 a dead button would leave {104, 0}, a closing
        // one leaves {0}, and the info button puts page 2 on top: {2, 104, 0}.
        if (row.result == nothing)
            EXPECT_EQ(f.stack(), (std::vector<int>{row.page, 0}));
        else if (row.result == closed)
            EXPECT_EQ(f.stack(), std::vector<int>{0});
        else
            EXPECT_EQ(f.stack(), (std::vector<int>{row.result, row.page, 0}));
    }
}

// Page 20 is the exit dialog. It has to be modal while open and gone again once the click on the
// exit button returns.
TEST(Chrome, ExitButtonOpensTheDialogAndNeLeavesTheStackAsItWas)
{
    for (int number : {104, 10, 21, 807}) {
        testing::ProgramFixture f;
        f.program.show(101);
        f.program.show(number);
        // Taken from the program instead of written out, so the test only demands that the dialog
        // leaves no trace, whatever the two calls to show() built.
        const auto before = f.stack();
        bool opened = false;
        // The step must be queued before the click below: it runs inside that click, while the
        // dialog is open, and its own click at (350, 150) is what answers the dialog.
        f.platform.script.push_back([&] {
            opened = f.program.stack().modal() == &f.program.page(20);
            f.click(20, {350, 150});
        });
        f.click(number, {1000, 45});
        EXPECT_TRUE(opened) << number;
        EXPECT_EQ(f.stack(), before) << number;
    }
}

// On page 807 the quiz and back buttons do nothing, as the table above shows, so their glyphs have
// to be disabled while the others stay enabled.
TEST(Chrome, DisabledButtonsHaveTheirGlyphsDisabledToo)
{
    testing::ProgramFixture f;
    const Page& questionPage = f.program.page(807);
    // Finds a glyph by its exact top left corner. Labels without a caption are passed over, since
    // an invisible click area could start at the same point. Null means that the glyph has moved
    // or is missing.
    auto glyphAt = [&](QPoint at) -> const Element* {
        for (const auto& e : questionPage.elements())
            if (e->kind() == Element::Kind::Label && e->box.topLeft() == at &&
                !static_cast<const Label&>(*e).caption().isEmpty())
                return e.get();
        return nullptr;
    };
    const struct {
        QPoint at;
        bool enabled;
    } glyphs[] = {{{912, 32}, false}, {{957, 31}, false}, {{801, 31}, true}, {{846, 36}, true}, {{1006, 748}, true}};
    for (const auto& g : glyphs) {
        const Element* glyph = glyphAt(g.at);
        ASSERT_NE(glyph, nullptr) << g.at.x();
        EXPECT_EQ(glyph->enabled, g.enabled) << g.at.x();
    }
}

// Both boxes end at x = 1024: 784 + 240 and 830 + 194. The wide one therefore reaches 46 pixels
// further left.
TEST(Chrome, ExitBoxIsWiderOnTheListedPagesOnly)
{
    testing::ProgramFixture f;
    auto hasBox = [&](int number, QRect box) {
        for (const auto& e : f.program.page(number).elements())
            if (e->kind() == Element::Kind::Shape && e->box == box)
                return true;
        return false;
    };
    // The pages below the two branch overviews, and no other content page.
    auto belowOverview = [](int n) {
        return (n >= 102 && n <= 109) || (n >= 150 && n <= 154) || (n >= 200 && n <= 206) || (n >= 302 && n <= 314) ||
               (n >= 350 && n <= 354);
    };
    for (const auto& page : f.program.pages()) {
        if (page->kind() != PageKind::Content)
            continue;
        const int number = page->number();
        // Asking for both boxes on each content page proves that it has the right one and also
        // lacks the other.
        EXPECT_EQ(hasBox(number, {784, 33, 240, 24}), belowOverview(number)) << number;
        EXPECT_EQ(hasBox(number, {830, 33, 194, 24}), !belowOverview(number)) << number;
    }
}

TEST(Chrome, BothCloseButtonsOfAConceptWindowHideIt)
{
    // The first click already hides the window, so each of the two buttons gets a new program with
    // page 503 shown over page 104.
    for (QPoint at : {QPoint(840, 10), QPoint(860, 620)}) {
        testing::ProgramFixture f;
        f.program.show(104);
        f.program.show(503);
        EXPECT_EQ(tooltipElement(f.program.page(503).elements(), at)->hint, QStringLiteral("> Konec fyzikálních pojmů"));
        f.click(503, at);
        EXPECT_EQ(f.stack(), (std::vector<int>{104, 0}));
    }
}

} // namespace
} // namespace veloran
