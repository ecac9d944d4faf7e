/*
 * Runs the assembled program through its fixture and checks start-up, the ways from page to page
 * and error reporting, after two table tests of plain string functions. Clicks go to a page by its
 * number and a position on it, and the outcome is read from the stack as a list of page numbers,
 * topmost first. What happens inside a modal dialog is queued in the platform's script before the
 * click that opens it, and runs while the dialog is up. Reported errors gather in a list, which
 * the tests compare as a whole.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/hit_test.h"
#include "app/resource_folder.h"
#include "pages/catalogue.h"
#include "pictures/errors.h"
#include "support/program_fixture.h"

namespace veloran {
namespace {

using testing::ProgramFixture;

// The folder part is dropped, then everything from the first full stop on; the first letter keeps
// its own case. So "kurs.demo.exe" gives "kurs" while "KURS.EXE" gives "Kurs". The last row needs
// lower-casing beyond ASCII.
TEST(ProgramTitle, IsTheFileNameUpToItsFirstFullStopWithLaterLettersInLowerCase)
{
    const struct {
        const char* file;
        const char* title;
    } cases[] = {
        {"KURS.EXE", "Kurs"},
        {"kurs.demo.exe", "kurs"},
        {"/usr/local/bin/veloran", "veloran"},
        {"C:/Programy/VELORAN.EXE", "Veloran"},
        {"ČEŠTINA", "Čeština"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(programTitle(QString::fromUtf8(c.file)), QString::fromUtf8(c.title)) << c.file;
}

// The last character decides by its code: "g" and "3" lie above the full stop (0x2E) and get one,
// while ")" (0x29), a space (0x20) and the full stop itself do not. An empty message stays empty.
TEST(ErrorText, GetsAFullStopOnlyAfterACharacterThatSortsAfterIt)
{
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Cannot open file data\\uvod001.jpg", "Cannot open file data\\uvod001.jpg."},
        {"JPEG error #53", "JPEG error #53."},
        {"Unknown picture file extension (.gif)", "Unknown picture file extension (.gif)"},
        {"Already ends.", "Already ends."},
        {"ends with a space ", "ends with a space "},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withFullStop(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown));
}

TEST(StartUp, BuildsAllPagesInCreationOrderHiddenThenShowsOnlyTheIntroPage)
{
    ProgramFixture f;
    const auto& pages = f.program.pages();
    ASSERT_EQ(pages.size(), 87u);
    ASSERT_EQ(pageCatalogue().size(), 87u);
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i]->number(), pageCatalogue()[i].number);
        EXPECT_EQ(pages[i]->kind(), pageCatalogue()[i].kind);
        EXPECT_EQ(pages[i]->name(), QStringLiteral("Form%1").arg(pageCatalogue()[i].number, 3, 10, QLatin1Char('0')));
    }
    EXPECT_EQ(f.stack(), std::vector<int>{0});
    EXPECT_EQ(f.program.stack().mainWindow(), &f.program.page(0));

    std::map<PageKind, int> kinds;
    for (const auto& page : pages)
        ++kinds[page->kind()];
    // The four counts add up to all 87 pages: 70 + 1 + 3 + 13.
    EXPECT_EQ(kinds[PageKind::Content], 70);
    EXPECT_EQ(kinds[PageKind::Intro], 1);
    EXPECT_EQ(kinds[PageKind::Dialog], 3);
    EXPECT_EQ(kinds[PageKind::Concept], 13);
    EXPECT_EQ(f.program.page(0).clientSize(), QSize(640, 480));
    EXPECT_EQ(f.program.page(900).clientSize(), QSize(524, 193));
    EXPECT_EQ(f.program.page(513).clientSize(), QSize(874, 630));
    EXPECT_EQ(f.program.page(104).clientSize(), QSize(1024, 768));
}

// Without a data folder every page that loads pictures reports its first file,
// once, in creation order, and the program still comes up.
TEST(StartUp, WithoutDataFolderReportsEachPagesFirstFileInCreationOrder)
{
    QTemporaryDir empty;
    ProgramFixture f(empty.path());
    QStringList expected;
    // A page gives up at its first missing file, so only the front entry of its list is expected;
    // a page without loads adds nothing.
    for (const auto& page : f.program.pages())
        if (!page->loads().empty())
            expected << QStringLiteral("Cannot open file %1.").arg(page->loads().front().path);
    EXPECT_EQ(f.platform.errors, expected);
    for (const QString& title : f.platform.errorTitles)
        EXPECT_EQ(title, QStringLiteral("Veloran"));
    EXPECT_EQ(f.stack(), std::vector<int>{0});
}

TEST(Roads, IntroButtonsExitDialogAndBackThroughRealPages)
{
    ProgramFixture f;
    f.click(0, {380, 340});  // DÁLE
    EXPECT_EQ(f.stack(), (std::vector<int>{21, 0}));
    f.program.show(101);
    f.program.show(102);
    f.click(102, {30, 30});  // logo: main menu
    EXPECT_EQ(f.stack(), (std::vector<int>{10, 102, 101, 21, 0}));
    f.click(10, {940, 45});  // back
    EXPECT_EQ(f.stack(), (std::vector<int>{102, 101, 21, 0}));

    // "×" opens the exit dialog; "NE" returns to the same page.
    f.platform.script.push_back([&] {
        // Runs while the dialog is up, within the click on page 102 further down.
        EXPECT_EQ(f.stack(), (std::vector<int>{20, 102, 101, 21, 0}));
        f.click(20, {350, 150});
    });
    f.click(102, {1000, 45});
    EXPECT_EQ(f.stack(), (std::vector<int>{102, 101, 21, 0}));
    EXPECT_EQ(f.program.stack().active(), &f.program.page(102));

    // The dialog's emblem closes the dialog and then shows the main menu.
    f.platform.script.push_back([&] { f.click(20, {250, 30}); });
    f.click(102, {1000, 45});
    EXPECT_EQ(f.stack(), (std::vector<int>{10, 102, 101, 21, 0}));
    // The page must take input again after its dialog, although the main menu has come up over it.
    EXPECT_FALSE(f.program.page(102).disabled);

    // "ANO" ends the program from any depth.
    f.platform.script.push_back([&] { f.click(20, {100, 150}); });
    f.click(10, {1000, 45});
    EXPECT_TRUE(f.program.stack().quitRequested());
}

TEST(Roads, KonecEndsTheProgramAtOnceAndOvladaniShowsTheControlsHelp)
{
    ProgramFixture f;
    f.click(0, {380, 405});  // OVLÁDÁNÍ
    EXPECT_EQ(f.stack(), (std::vector<int>{22, 0}));
    f.click(0, {380, 370});  // KONEC: a click on the covered intro page still acts
    EXPECT_TRUE(f.program.stack().quitRequested());
}

TEST(Roads, AnErrorEscapingAHandlerIsShownAndTheProgramGoesOn)
{
    ProgramFixture f;
    // Drops any start-up reports, so that the list compared below holds this one error alone.
    f.platform.errors.clear();
    f.program.show(101);
    f.platform.script.push_back([&] {
        // The dialog is already shown: a second modal opening fails.
        Page& page = f.program.page(101);
        // Runs the "×" button's own action again while its dialog is still open. The failure ends
        // in the error list instead of leaving dispatch(), so the click on "NE" after it still
        // happens and closes the first dialog.
        f.program.dispatch(page, mouseTarget(page.elements(), {1000, 45}).element->onClick, MouseButton::Left);
        f.click(20, {350, 150});
    });
    f.click(101, {1000, 45});
    EXPECT_EQ(f.platform.errors, QStringList{QStringLiteral("Cannot make a visible window modal.")});
    EXPECT_EQ(f.stack(), (std::vector<int>{101, 0}));
}

} // namespace
} // namespace veloran
