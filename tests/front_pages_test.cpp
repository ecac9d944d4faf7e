/*
 * Runs the program through ProgramFixture and checks its intro page, main menus, information pages
 * and exit dialog. Pages are addressed by number; tests ask which element gives the tooltip at a
 * point and which cursor shows there, or send a click and read f.stack(), which lists the open
 * pages from the topmost down to page 0. Clicks change that stack, so the table-driven click tests
 * build a new fixture for each case. The last tests start the program on a copied data folder with
 * one picture left out.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/hit_test.h"
#include "app/scroll_bar.h"
#include "drawing/text_picture.h"
#include "support/program_fixture.h"

namespace veloran {
namespace {

using testing::ProgramFixture;

constexpr int nothing = -1;  // the click leaves the stack as it was

// The first label with this caption, or the first one whose box holds `within`.
const Label* labelWithCaption(const Page& page, const QString& caption, std::optional<QPoint> within = {})
{
    // Searches the page's own elements, not the children of scroll boxes. The kind is tested
    // before the cast, which is valid for labels alone.
    for (const auto& e : page.elements())
        if (e->kind() == Element::Kind::Label && static_cast<const Label&>(*e).caption() == caption &&
            (!within || e->box.contains(*within)))
            return static_cast<const Label*>(e.get());
    return nullptr;
}

// Tooltips and pointers of the intro page's and the exit dialog's buttons: a
// glyph without its own hint lies under its button's click area, and the
// dialog's emblem keeps the arrow while it names the main menu.
TEST(FrontDialogs, ButtonsShowTheirTooltipsAndPointers)
{
    const struct {
        int page;
        QPoint at;
        const char* hint;
        Cursor cursor;
    } rows[] = {
        {0, {390, 340}, "> Pokračovat", Cursor::Hand},
        {0, {399, 372}, "> Ukončit program", Cursor::Hand},  // over the "×" glyph
        {0, {450, 372}, "> Ukončit program", Cursor::Hand},
        {0, {480, 405}, "> Spustit ovládání programu", Cursor::Hand},
        {20, {260, 35}, "> Hlavní menu", Cursor::Arrow},
        {20, {110, 150}, "> Ukončí aplikaci", Cursor::Hand},  // over the "×" glyph
        {20, {400, 150}, "> Zpět", Cursor::Hand},
    };
    ProgramFixture f;
    for (const auto& row : rows) {
        const Page& page = f.program.page(row.page);
        const Element* tip = tooltipElement(page.elements(), row.at);
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(tip->hasTooltip()) << row.hint;
        EXPECT_EQ(tip->hint, QString::fromUtf8(row.hint));
        EXPECT_EQ(cursorAt(page.elements(), row.at), row.cursor) << row.hint;
    }
}

// Clicks on both main menus: the panels with their "+" boxes and captions open
// the branches, the connector bands outside the panels do not.
TEST(MainMenu, PanelsOpenTheBranchesAndConnectorBandsDoNothing)
{
    const struct {
        QPoint at;
        int shows;
    } clicks[] = {
        {{600, 225}, 101},  // audio panel corner area
        {{620, 250}, 101},  // its "+" box
        {{700, 255}, 101},  // its caption
        {{915, 285}, 101},  // empty part right of the caption
        {{140, 600}, 301},  // video panel
        {{430, 585}, 301},  // its "+" box
        {{200, 585}, 301},  // its caption
        {{40, 600}, nothing},   // band below the upper frame
        {{500, 258}, nothing},  // band towards the audio "+" box
        {{520, 586}, nothing},  // band from the video "+" box
        {{300, 250}, nothing},  // the upper picture
    };
    for (int menu : {10, 21}) {
        for (const auto& c : clicks) {
            SCOPED_TRACE(QStringLiteral("page %1 at %2,%3").arg(menu).arg(c.at.x()).arg(c.at.y()).toStdString());
            // A click on an entry leaves its page on top of the menu, so each point needs a new
            // program whose stack is again {menu, 0}.
            ProgramFixture f;
            f.program.show(menu);
            const Page& page = f.program.page(menu);
            const bool entry = c.shows != nothing;
            EXPECT_EQ(cursorAt(page.elements(), c.at), entry ? Cursor::Hand : Cursor::Arrow);
            if (entry) {
                const Element* tip = tooltipElement(page.elements(), c.at);
                // Finding no element passes as well as finding one without a tooltip. Null has to
                // be tested first, as hasTooltip is called through the pointer.
                EXPECT_TRUE(!tip || !tip->hasTooltip()) << "the entries show no tooltip";
            }
            f.click(menu, c.at);
            if (entry)
                EXPECT_EQ(f.stack(), (std::vector<int>{c.shows, menu, 0}));
            else
                EXPECT_EQ(f.stack(), (std::vector<int>{menu, 0}));
        }
    }
}

TEST(MainMenu, HeadingsAndTheRoadFromTheWelcomeMenuToTheMainMenuAndBack)
{
    ProgramFixture f;
    EXPECT_NE(labelWithCaption(f.program.page(10), QStringLiteral("HLAVNÍ MENU")), nullptr);
    EXPECT_NE(labelWithCaption(f.program.page(21),
                               QStringLiteral("Vítejte v HLAVNÍM MENU programu TAVARIN VELORAN: AUDIO A VIDEO TECHNIKA")),
              nullptr);

    // The intro page opens menu 21, while "<<" on the audio page puts menu 10 on top and leaves 21
    // in the stack. Going back from 10 removes that page alone, so the audio page shows again
    // above 21.
    f.click(0, {380, 340});  // DÁLE
    f.click(21, {700, 255});  // AUDIO TECHNIKA
    EXPECT_EQ(f.stack(), (std::vector<int>{101, 21, 0}));
    f.click(101, {800, 45});  // "<<"
    EXPECT_EQ(f.stack(), (std::vector<int>{10, 101, 21, 0}));
    f.click(10, {940, 45});  // back reveals the audio page
    EXPECT_EQ(f.stack(), (std::vector<int>{101, 21, 0}));
}

// The info menu on each information page: every entry shows its page, except
// the page's own, which is greyed, keeps the arrow and still shows its tooltip.
TEST(InfoMenu, EntriesShowTheirPagesAndThePagesOwnEntryIsDead)
{
    const struct {
        QPoint at;
        int target;
        const char* hint;
        const char* caption;
    } entries[] = {
        {{150, 685}, 3, "> Ovládání programu", "OVLÁDÁNÍ"},
        {{400, 685}, 4, "> Úvodem", "ÚVOD"},
        {{650, 685}, 6, "> Literatura a zdroje", "LITERATURA"},
        {{900, 685}, 5, "> Autor...", "AUTOR"},
    };
    // ownEntry is the target of the entry that must be dead. Page 22 shares entry 3 with page 3.
    // Page 2 has none of its own: -1 equals no target, so all four of its entries are live.
    const struct {
        int page;
        int ownEntry;
    } pages[] = {{2, nothing}, {3, 3}, {22, 3}, {4, 4}, {5, 5}, {6, 6}};
    for (const auto& p : pages) {
        for (const auto& e : entries) {
            SCOPED_TRACE(QStringLiteral("page %1, entry %2").arg(p.page).arg(e.target).toStdString());
            ProgramFixture f;
            f.program.show(p.page);
            const Page& page = f.program.page(p.page);
            const bool dead = e.target == p.ownEntry;
            const Element* tip = tooltipElement(page.elements(), e.at);
            ASSERT_NE(tip, nullptr);
            EXPECT_EQ(tip->hint, QString::fromUtf8(e.hint));
            EXPECT_EQ(cursorAt(page.elements(), e.at), dead ? Cursor::Arrow : Cursor::Hand);
            // The point restricts the search to the menu row, in case the same word also stands
            // elsewhere on the page, for example as a heading.
            const Label* caption = labelWithCaption(page, QString::fromUtf8(e.caption), QPoint(e.at.x(), 685));
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->enabled, !dead);

            f.click(p.page, e.at);
            if (dead)
                EXPECT_EQ(f.stack(), (std::vector<int>{p.page, 0}));
            else
                EXPECT_EQ(f.stack(), (std::vector<int>{e.target, p.page, 0}));
        }
    }
}

TEST(InfoPages, SamplesOfTheControlsHelpAndTheAuthorLink)
{
    for (int number : {3, 22}) {
        ProgramFixture f;
        f.program.show(number);
        const Page& page = f.program.page(number);
        const QPoint link{80, 588}, glossary{70, 612};
        EXPECT_EQ(cursorAt(page.elements(), link), Cursor::Hand);
        EXPECT_FALSE(tooltipElement(page.elements(), link)->hasTooltip());
        f.click(number, link);
        EXPECT_EQ(f.stack(), (std::vector<int>{number, 0})) << "the sample link leads nowhere";
        const Element* tip = tooltipElement(page.elements(), glossary);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->hint, QStringLiteral("> tohle je popisek"));
    }

    ProgramFixture f;
    // Unlike the sample link, this one leads somewhere: it puts page 5 on top, though it shows no
    // tooltip either.
    f.program.show(4);
    EXPECT_FALSE(tooltipElement(f.program.page(4).elements(), {970, 584})->hasTooltip());
    f.click(4, {970, 584});  // "autor"
    EXPECT_EQ(f.stack(), (std::vector<int>{5, 4, 0}));
}

TEST(InfoPages, OnlyTheWelcomeControlsHelpKeepsTheIntroPageCovered)
{
    ProgramFixture f;
    // From the intro page the help opens as page 22, whose back button leaves the stack alone. The
    // same menu entry on page 6 opens page 3 instead, whose back button works. Two back clicks
    // then remove 3 and 6 and end at 22, with page 0 still covered.
    f.click(0, {380, 405});  // OVLÁDÁNÍ
    f.click(22, {940, 45});  // back: disabled
    EXPECT_EQ(f.stack(), (std::vector<int>{22, 0}));
    f.click(22, {650, 685});  // LITERATURA
    f.click(6, {150, 685});   // OVLÁDÁNÍ
    EXPECT_EQ(f.stack(), (std::vector<int>{3, 6, 22, 0}));
    f.click(3, {940, 45});
    f.click(6, {940, 45});
    EXPECT_EQ(f.stack(), (std::vector<int>{22, 0}));
}

TEST(InfoPages, SourcesScrollByAtMost246PixelsAndNeverSideways)
{
    ProgramFixture f;
    const Page& page = f.program.page(6);
    const ScrollBox* box = nullptr;
    for (const auto& e : page.elements())
        if (e->kind() == Element::Kind::ScrollBox)
            box = static_cast<const ScrollBox*>(e.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->box, QRect(20, 106, 984, 532));
    ASSERT_EQ(box->children.size(), 1u);
    EXPECT_EQ(box->children.front()->box, QRect(6, 6, 952, 772));
    // The list starts 6 pixels down and is 772 high, so it ends at 778. The viewport shows 532 of
    // that, which leaves 778 - 532 = 246 to scroll.
    EXPECT_EQ(box->maxScroll(), 246);
    const auto* list = dynamic_cast<const TextPicture*>(static_cast<const Image&>(*box->children.front()).picture());
    ASSERT_NE(list, nullptr);
    // There is one baseline per printed line, so a source that wrapped onto a second line would
    // raise the count above 48.
    EXPECT_EQ(list->baselines().size(), 44u + 4u) << "44 sources under four group headings, one line each";
    EXPECT_TRUE(list->tags().isEmpty()) << "brackets in the list are printed, not taken for highlight tags";
    EXPECT_LE(box->children.front()->box.right(), box->box.width() - ScrollBox::barWidth)
        << "the list is as wide as the viewport beside its bar";
}

TEST(InfoPages, AHeldScrollArrowGoesOnScrollingWhileThePointerStaysOnIt)
{
    ProgramFixture f;
    // Passes stack changes on to the mouse input, so that closing the page at the end of the test
    // can stop the held arrow.
    f.platform.onStackChanged = [&] { f.mouse.stackChanged(); };
    f.program.show(6);
    ScrollBox* box = nullptr;
    for (const auto& e : f.program.page(6).elements())
        if (e->kind() == Element::Kind::ScrollBox)
            box = static_cast<ScrollBox*>(e.get());
    ASSERT_NE(box, nullptr);
    // The arrows stay put while the content scrolls, so their places are read once. The thumb
    // moves with the scroll position, and its geometry is fetched afresh further down.
    const ScrollBarGeometry g = scrollBarGeometry(*box);
    const QPoint down = g.downArrow.center();

    // The press scrolls by one step of 8 at once and asks for the first delay. The test then calls
    // repeatHeldScroll itself in place of timer ticks: two calls bring 8 to 24 and change the wait
    // to the repeat interval.
    f.press(6, down);
    EXPECT_EQ(box->scrollY(), 8);
    EXPECT_EQ(f.platform.scrollRepeat, MouseInput::firstRepeatDelay);
    f.mouse.repeatHeldScroll();
    f.mouse.repeatHeldScroll();
    EXPECT_EQ(box->scrollY(), 24);
    EXPECT_EQ(f.platform.scrollRepeat, MouseInput::repeatInterval);
    // Off the arrow it waits; back on it, it goes on.
    f.move(6, down - QPoint(200, 0));
    f.mouse.repeatHeldScroll();
    EXPECT_EQ(box->scrollY(), 24);
    f.move(6, down);
    f.mouse.repeatHeldScroll();
    EXPECT_EQ(box->scrollY(), 32);
    // Released, it stops.
    f.release(6, down);
    EXPECT_FALSE(f.platform.scrollRepeat);
    f.mouse.repeatHeldScroll();
    EXPECT_EQ(box->scrollY(), 32);

    // The thumb does not repeat; a held arrow stops with its page.
    f.press(6, scrollBarGeometry(*box).thumb.center());
    EXPECT_FALSE(f.platform.scrollRepeat);
    f.release(6, scrollBarGeometry(*box).thumb.center());
    // One step up from 32 gives the 24 checked at the end, which also shows that pressing and
    // releasing the thumb in place moved nothing. The page is closed with the arrow still held, so
    // the repeat must end without a release.
    f.press(6, g.upArrow.center());
    EXPECT_TRUE(f.platform.scrollRepeat);
    f.program.close(f.program.page(6));
    EXPECT_FALSE(f.platform.scrollRepeat);
    EXPECT_EQ(box->scrollY(), 24);
}

// Every text set on these pages stays inside its place: the ink of each text
// picture within its picture, each wrapped label within its box.
TEST(InfoPages, TextsFitTheirPlaces)
{
    ProgramFixture f;
    for (int number : {0, 2, 3, 4, 5, 6, 22}) {
        const Page& page = f.program.page(number);
        // Children of scroll boxes are added to a flat list because page.elements() does not
        // include them. Without this step the list of sources on page 6 would go unchecked.
        std::vector<const Element*> elements;
        for (const auto& e : page.elements()) {
            elements.push_back(e.get());
            if (e->kind() == Element::Kind::ScrollBox)
                for (const auto& child : static_cast<const ScrollBox&>(*e).children)
                    elements.push_back(child.get());
        }
        int texts = 0;
        for (const Element* e : elements) {
            if (e->kind() == Element::Kind::Image) {
                const auto* text = dynamic_cast<const TextPicture*>(static_cast<const Image*>(e)->picture());
                if (!text)
                    continue;
                ++texts;
                const QRect ink = text->vector().inkBox(0, text->vector().records().size());
                // An italic letter at a line's start may lean a pixel or two into the margin.
                const QRect room(-2, 0, e->box.width() + 2, e->box.height());
                // The room begins two columns left of the picture but ends at the picture's own
                // right edge: for a width of 100 it spans columns -2 to 99. The other three sides
                // get no allowance.
                EXPECT_TRUE(room.contains(ink))
                    << page.name().toStdString() << " text at " << e->box.x() << "," << e->box.y() << ": ink "
                    << ink.x() << "," << ink.y() << " to " << ink.right() << "," << ink.bottom();
            } else if (e->kind() == Element::Kind::Label) {
                const auto* label = static_cast<const Label*>(e);
                // An auto-sized box takes its size from the text, so comparing the two would prove
                // little. The check is for wrapped text in a fixed box, where one line too many
                // runs out at the bottom.
                if (!label->wordWrap || label->autoSize)
                    continue;
                EXPECT_LE(label->lineHeight * int(label->lines.size()), label->box.height())
                    << page.name().toStdString() << ": " << label->caption().toStdString();
            }
        }
        // Keeps the test from passing with no text picture examined; pages 0 and 5 are exempt.
        if (number != 0 && number != 5) {
            EXPECT_GT(texts, 0) << page.name().toStdString();
        }
    }
}

TEST(InfoPages, LoadTheirPicturesIntoTheirImages)
{
    ProgramFixture f;
    // Loads are compared by index, so their order is checked too. Both menus load the lower
    // picture before the upper one, which decides what stays empty when a file is missing, as the
    // tests further down show.
    const struct {
        int page;
        std::vector<std::pair<const char*, QRect>> loads;
    } cases[] = {
        {10, {{"data\\uvod002.jpg", {543, 441, 397, 290}}, {"data\\uvod003.jpg", {20, 114, 502, 290}}}},
        {21, {{"data\\uvod002.jpg", {543, 441, 397, 290}}, {"data\\uvod003.jpg", {20, 114, 502, 290}}}},
        {3, {{"data\\uvod004.jpg", {744, 114, 260, 329}}}},
        {22, {{"data\\uvod004.jpg", {744, 114, 260, 329}}}},
        {4, {{"data\\uvod006.jpg", {554, 114, 450, 325}}}},
        {2, {}},
        {5, {}},
        {6, {}},
    };
    for (const auto& c : cases) {
        const Page& page = f.program.page(c.page);
        ASSERT_EQ(page.loads().size(), c.loads.size()) << c.page;
        for (size_t i = 0; i < c.loads.size(); ++i) {
            EXPECT_EQ(page.loads()[i].path, QString::fromUtf8(c.loads[i].first));
            const Image* image = page.imageNamed(page.loads()[i].image);
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->box, c.loads[i].second);
            EXPECT_NE(image->picture(), nullptr) << c.page << " " << c.loads[i].first;
        }
    }
}

// A data folder with the front matter's pictures, one of them missing.
class MissingMenuPicture : public ::testing::Test {
protected:
    // The copy must be complete before the fixture is built, because the load errors are read
    // straight after its construction. The name passed in is the one file left out.
    void startWithout(const QString& missing)
    {
        const QDir source(ProgramFixture::defaultDataRoot() + QStringLiteral("/data"));
        QDir(folder.path()).mkdir(QStringLiteral("data"));
        for (const QString& name : source.entryList({QStringLiteral("uvod*")}, QDir::Files)) {
            if (name != missing) {
                // On failure ASSERT_TRUE returns from the enclosing function, which compiles only
                // where that function returns void.
                ASSERT_TRUE(QFile::copy(source.filePath(name), folder.path() + QStringLiteral("/data/") + name));
            }
        }
        fixture = std::make_unique<ProgramFixture>(folder.path());
        // The copied folder holds the front matter's files alone, so errors about other data may
        // turn up as well. Those that do not mention "uvod" are left out of the reports.
        for (const QString& error : fixture->platform.errors)
            if (error.contains(QStringLiteral("uvod")))
                reports << error;
    }

    // Finds an image by its exact box, which works for both menus because they place their two
    // pictures alike. The result is null if no image has that box.
    const Image* image(int page, QRect box) const
    {
        for (const auto& e : fixture->program.page(page).elements())
            if (e->kind() == Element::Kind::Image && e->box == box)
                return static_cast<const Image*>(e.get());
        return nullptr;
    }

    // Declared before the fixture and so destroyed after it, since members go in reverse order.
    // The folder thus outlasts the program that was started on it.
    QTemporaryDir folder;
    std::unique_ptr<ProgramFixture> fixture;
    QStringList reports;
    const QRect upper{20, 114, 502, 290}, lower{543, 441, 397, 290};
};

TEST_F(MissingMenuPicture, LowerPictureMissingLeavesBothPicturesOfBothMenusEmpty)
{
    startWithout(QStringLiteral("uvod002.jpg"));
    // Two equal reports are one for each menu, with none about the upper picture. Its file is
    // there, yet its image stays empty too: after the first load of a page fails, the later one
    // brings no picture.
    EXPECT_EQ(reports, QStringList(2, QStringLiteral("Cannot open file data\\uvod002.jpg.")));
    for (int menu : {21, 10}) {
        EXPECT_EQ(image(menu, lower)->picture(), nullptr) << menu;
        EXPECT_EQ(image(menu, upper)->picture(), nullptr) << menu;
    }
}

TEST_F(MissingMenuPicture, UpperPictureMissingLeavesOnlyTheUpperPicturesEmpty)
{
    startWithout(QStringLiteral("uvod003.jpg"));
    // Here the failing load is the second one on each menu, so the lower picture is already in
    // place and stays.
    EXPECT_EQ(reports, QStringList(2, QStringLiteral("Cannot open file data\\uvod003.jpg.")));
    for (int menu : {21, 10}) {
        EXPECT_NE(image(menu, lower)->picture(), nullptr) << menu;
        EXPECT_EQ(image(menu, upper)->picture(), nullptr) << menu;
    }
}

} // namespace
} // namespace veloran
