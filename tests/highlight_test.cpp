#include <gtest/gtest.h>

#include "drawing/colors.h"
#include "drawing/text_picture.h"
#include "pages/builders.h"
#include "support/highlight_check.h"
#include "support/open_faults.h"
#include "support/program_fixture.h"
#include "support/text_fit.h"

using namespace veloran;
using veloran::testing::checkHighlights;
using veloran::testing::describe;

namespace {

// A text picture at (100, 50) with two tagged words on its second line, and
// highlights laid over it.
class HighlightCheck : public ::testing::Test {
protected:
    HighlightCheck()
    {
        auto image = std::make_unique<Image>();
        image->name = QStringLiteral("Image1");
        image->box = QRect(100, 50, 400, 40);
        image->assign(typeset(u"První řádek textu\n"
                              u"pracuje jako [elektrodynamického měniče] s [cívkou]"));
        text = dynamic_cast<const TextPicture*>(image->picture());
        elements.push_back(std::move(image));
    }

    // A highlight laid exactly over a tagged word, as a page author would.
    QRect over(const QString& tag) const
    {
        const QRect word = text->wordBox(tag).translated(100, 50);
        return QRect(word.left() - 1, 50 + 16, word.width() + 2, 16);
    }

    Shape& highlight(QRect box, const QString& word, QColor fill = colors::activeLink)
    {
        auto shape = std::make_unique<Shape>();
        shape->name = QStringLiteral("Shape%1").arg(elements.size());
        shape->box = box;
        shape->brush = fill;
        shape->penClear = true;
        shape->mask = true;
        shape->word = word;
        Shape& ref = *shape;
        elements.push_back(std::move(shape));
        return ref;
    }

    std::string faults() const
    {
        QStringList lines;
        for (const auto& fault : checkHighlights(QStringLiteral("Form999"), elements))
            lines << describe(fault);
        return lines.join(QLatin1Char('\n')).toStdString();
    }

    ElementList elements;
    const TextPicture* text = nullptr;
};

} // namespace

TEST_F(HighlightCheck, HighlightsOverTheirWordsPass)
{
    ASSERT_NE(text, nullptr);
    highlight(over(QStringLiteral("elektrodynamického měniče")), QStringLiteral("elektrodynamického měniče"));
    highlight(over(QStringLiteral("cívkou")), QStringLiteral("cívkou"), colors::glossary);
    EXPECT_EQ(faults(), "");
}

TEST_F(HighlightCheck, AMisplacedOrMisnamedHighlightFailsWithPageWordAndBoxes)
{
    const QString word = QStringLiteral("cívkou");
    const struct {
        const char* what;
        QRect box;
        QString word;
        const char* problem;
    } cases[] = {
        {"a line too high", over(word).translated(0, -16), word, "does not cover its word"},
        {"cut short", over(word).adjusted(0, 0, -8, 0), word, "does not cover its word"},
        {"much wider than its word", over(word).adjusted(0, 0, 12, 0), word, "is wider than its word"},
        {"starting well before its word", over(word).adjusted(-9, 0, 0, 0), word, "is wider than its word"},
        {"so low that the accents stick out above", over(word).translated(0, 4), word, "px above"},
        {"over the wrong word", over(QStringLiteral("elektrodynamického měniče")), word, "does not cover its word"},
        {"naming an untagged word", over(word), QStringLiteral("magnetickém"), "is not tagged"},
        {"naming no word", over(word), QString(), "names no word"},
        {"beside every text picture", QRect(500, 300, 40, 16), word, "over no text picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        elements.resize(1);
        highlight(c.box, c.word);
        const auto found = checkHighlights(QStringLiteral("Form999"), elements);
        ASSERT_EQ(found.size(), 1u);
        const QString message = describe(found[0]);
        EXPECT_TRUE(message.contains(QLatin1String(c.problem))) << message.toStdString();
        EXPECT_TRUE(message.startsWith(QStringLiteral("Form999 Shape1 \"") + c.word)) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("%1,%2").arg(c.box.x()).arg(c.box.y()))) << message.toStdString();
        if (!found[0].wordBox.isNull()) {
            EXPECT_EQ(found[0].wordBox, text->wordBox(word).translated(100, 50));
        }
    }
}

// A highlight that reaches a few pixels past its word is fine, until it
// reaches ink of the next word.
TEST_F(HighlightCheck, AHighlightShowingInkOfAnotherWordFails)
{
    elements.clear();
    auto image = std::make_unique<Image>();
    image->box = QRect(100, 50, 400, 40);
    image->assign(typeset(u"první\n[mezi]slovy"));
    text = dynamic_cast<const TextPicture*>(image->picture());
    elements.push_back(std::move(image));
    // Exactly as wide as its ink: the next word begins right after it.
    const QRect exact = over(QStringLiteral("mezi")).adjusted(1, 0, -1, 0);
    highlight(exact, QStringLiteral("mezi"));
    EXPECT_EQ(faults(), "");
    elements.resize(1);
    highlight(exact.adjusted(0, 0, 3, 0), QStringLiteral("mezi"));
    EXPECT_NE(faults().find("ink of other words"), std::string::npos) << faults();
}

TEST_F(HighlightCheck, OnlyHighlightsAreHeldToWords)
{
    // A mask frame (white fill with an outline) and an ordinary fill need no word,
    // and a highlight listed before the picture does not lie over it.
    Shape& frame = highlight(QRect(90, 40, 320, 60), QString(), colors::white);
    frame.penClear = false;
    Shape& fill = highlight(QRect(100, 50, 50, 16), QString(), colors::glossary);
    fill.mask = false;
    highlight(QRect(100, 50, 50, 16), QString());
    std::rotate(elements.begin(), elements.begin() + 1, elements.end());
    EXPECT_EQ(faults(), "");
}

// A word pinned after a space shares its room among the spaces before it,
// which may grow by a pixel each before the line looks spaced out; a pin
// without a space is a tab stop and may leave a hole.
TEST(WordGaps, PinnedWordsLeaveNoHolesButTabStopsMay)
{
    const QString line = QStringLiteral("a b c d e f g h i j ");
    const int natural = typeset(line + QStringLiteral("[slovo]"))->wordBox(QStringLiteral("slovo")).left();
    const auto pinned = [&](int further) {
        return line + QStringLiteral("\\at{%1}[slovo]").arg(natural + further);
    };
    const struct {
        const char* what;
        QString markup;
        bool fault;
    } cases[] = {
        {"plain text", QStringLiteral("jedno dvě tři čtyři"), false},
        {"a word pinned half a pixel per space further", pinned(5), false},
        {"a word pinned three pixels per space further", pinned(30), true},
        {"a word pinned far off after one space", QStringLiteral("jedno \\at{200}slovo"), true},
        {"a tab stop in a formula", QStringLiteral("1\\at{60}1\\at{120}1"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Page page(104, nullptr);
        image(page, {.box = {10, 10, 400, 20}, .picture = typeset(c.markup)});
        EXPECT_EQ(!veloran::testing::wideWordGaps(page).empty(), c.fault);
    }
}

// Every highlight on every page of the program lies exactly over its word.
TEST(Highlights, EveryPageHighlightCoversItsWord)
{
    veloran::testing::ProgramFixture fixture;
    ASSERT_FALSE(fixture.program.pages().empty());
    std::vector<std::string> all;
    for (const auto& page : fixture.program.pages())
        for (const auto& fault : checkHighlights(page->name(), page->elements()))
            all.push_back(describe(fault).toStdString());
    EXPECT_EQ(veloran::testing::unexpectedFaults(veloran::testing::openHighlightFaults, all), std::vector<std::string>{});
}

// No line of any text picture of the program is spaced out or has a hole
// between its words.
TEST(WordGaps, NoLineOfAnyPageIsSpacedOutOrHasAHole)
{
    veloran::testing::ProgramFixture fixture;
    std::vector<std::string> all;
    for (const auto& page : fixture.program.pages())
        for (const auto& gap : veloran::testing::wideWordGaps(*page))
            all.push_back(gap);
    EXPECT_EQ(veloran::testing::unexpectedFaults(veloran::testing::openWordGaps, all), std::vector<std::string>{});
}
