#include <gtest/gtest.h>

#include "support/highlight_check.h"
#include "support/program_fixture.h"
#include "ui/colors.h"
#include "ui/text_picture.h"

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

// Every highlight on every page of the program lies over its word.
TEST(Highlights, EveryPageHighlightCoversItsWord)
{
    veloran::testing::ProgramFixture fixture;
    ASSERT_FALSE(fixture.program.pages().empty());
    QStringList all;
    for (const auto& page : fixture.program.pages())
        for (const auto& fault : checkHighlights(page->name(), page->elements()))
            all << describe(fault);
    EXPECT_TRUE(all.isEmpty()) << all.join(QLatin1Char('\n')).toStdString();
}
