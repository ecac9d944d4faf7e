#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <stdexcept>

#include "app/hit_test.h"
#include "drawing/page_painter.h"
#include "pages/index/index_table.h"
#include "support/program_fixture.h"

namespace veloran {
namespace {

using enum IndexRowKind;

const IndexRow& rowCaptioned(QStringView caption)
{
    for (const IndexRow& row : indexRows())
        if (row.caption == caption)
            return row;
    throw std::invalid_argument("no index row " + caption.toString().toStdString());
}

// A point inside a row's label, where the table puts it.
QPoint pointOf(const IndexRow& row)
{
    return {indexRowLeft(row) + 3, row.top + 7};
}

// Czech alphabetical order at the level of letters: accents on vowels and
// the softened Ď, Ť, Ň do not count, while Č, Ř, Š, Ž and CH are letters of
// their own. The marker of a topic's part of the program is no part of it.
std::vector<int> czechKey(QStringView caption)
{
    static const QString alphabet = QStringLiteral(" -&()ABCČDEFGHⒽIJKLMNOPQRŘSŠTUVWXYZŽ");
    static const QString accented = QStringLiteral("ÁÉĚÍÓÚŮÝĎŤŇ");
    static const QString plain = QStringLiteral("AEEIOUUYDTN");
    QString text = caption.toString();
    text.remove(QRegularExpression(QStringLiteral(" \\([AVF]\\)\\*$")));
    text.replace(QStringLiteral("CH"), QStringLiteral("Ⓗ"));
    std::vector<int> key;
    for (QChar c : text) {
        if (const qsizetype i = accented.indexOf(c); i >= 0)
            c = plain[i];
        key.push_back(static_cast<int>(alphabet.indexOf(c)));
    }
    return key;
}

TEST(IndexTable, CountsTargetsAndSynonymsHoldAgainstTheRegistry)
{
    testing::ProgramFixture f;
    int entries = 0, glossary = 0;
    QString letters;
    for (const IndexRow& row : indexRows()) {
        SCOPED_TRACE(row.caption.toString().toStdString());
        if (row.kind == Heading)
            letters += row.caption;
        if (row.kind == Glossary) {
            ++glossary;
            EXPECT_TRUE(explanation(row.term).startsWith(u"> "));
        }
        if (row.isEntry()) {
            ++entries;
            EXPECT_NE(f.program.findPage(row.target), nullptr);
            EXPECT_NE(row.target, 50);
        }
    }
    EXPECT_EQ(entries, 59);
    EXPECT_EQ(glossary, 20);
    EXPECT_EQ(letters, QStringLiteral("ACDEFIKLMPRSVZ"));

    const struct Synonyms {
        const char16_t* first;
        const char16_t* second;
        int page;
    } synonyms[] = {
        {u"SNÍMACÍ PRVKY (A)*", u"MIKROFONY (A)*", 102},
        {u"REPRODUKČNÍ PRVKY (A)*", u"REPRODUKTORY (A)*", 150},
        {u"MÉDIA (A)*", u"ZÁZNAM && SNÍMANÍ (A)*", 200},
        {u"GRAMOFONOVÉ DESKY", u"GRAMOFONOVÝ", 201},
        {u"MAGNETOFONOVÉ PÁSKY (AUDIOKAZETY)", u"MAGNETOFONOVÝ", 202},
        {u"KOMPAKTNÍ DISKY", u"OPTICKÝ", 203},
        {u"KAMERY (V)*", u"SNÍMACÍ PRVKY (V)*", 350},
        {u"KAPALNÝ KRYSTAL (F)*", u"POLARIZACE (F)*", 501},
    };
    for (const Synonyms& pair : synonyms) {
        EXPECT_EQ(rowCaptioned(pair.first).target, pair.page);
        EXPECT_EQ(rowCaptioned(pair.second).target, pair.page);
    }
}

// Within a letter group topics and terms run alphabetically and start with the
// group's letter; the sub-topics under each topic run alphabetically, and so do
// the sub-sub-topics under each sub-topic. Rows stand 16 px apart, 24 px below
// their heading and 24 px above the next (32 px above "R").
TEST(IndexTable, GroupsAreAlphabeticalAndEvenlySpaced)
{
    const auto rows = indexRows();
    std::vector<int> heading, last[3];
    int depth = -1;  // the level of the row above if rows may indent under it, else -1
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const IndexRow& row = rows[i];
        SCOPED_TRACE(row.caption.toString().toStdString());
        const std::vector<int> key = czechKey(row.caption);
        if (row.kind == Heading) {
            heading = key;
            last[0].clear();
            depth = -1;
        } else {
            const int level = row.kind == SubTopic ? 1 : row.kind == SubSubTopic ? 2 : 0;
            if (level == 0) {
                EXPECT_EQ(key.front(), heading.front());
            }
            EXPECT_LE(level, depth + 1) << "indented under a row of the kind above it";
            EXPECT_LE(last[level], key);
            last[level] = key;
            for (int deeper = level + 1; deeper < 3; ++deeper)
                last[deeper].clear();
            depth = row.kind == Glossary ? -1 : level;
        }
        if (i + 1 < rows.size() && rows[i + 1].column == row.column) {
            const IndexRow& next = rows[i + 1];
            const int gap = next.kind != Heading ? (row.kind == Heading ? 24 : 16) : (next.caption == u"R" ? 32 : 24);
            EXPECT_EQ(next.top - row.top, gap);
        }
    }
}

TEST(IndexPage, EveryEntryShowsItsPageAboveTheIndexWithoutATooltip)
{
    testing::ProgramFixture f;
    f.program.show(50);
    Page& index = f.program.page(50);
    for (const IndexRow& row : indexRows()) {
        if (!row.isEntry())
            continue;
        SCOPED_TRACE(row.caption.toString().toStdString());
        const QPoint at = pointOf(row);
        const Element* target = mouseTarget(index.elements(), at).element;
        ASSERT_NE(target, nullptr);
        ASSERT_EQ(target->kind(), Element::Kind::Label);
        const auto* label = static_cast<const Label*>(target);
        EXPECT_EQ(label->caption(), row.caption.toString());
        EXPECT_EQ(label->font->bold, row.kind == Topic);
        EXPECT_EQ(label->font->height, row.kind == Topic ? -13 : -12);
        EXPECT_EQ(label->box.height(), row.kind == Topic ? 16 : 15);
        EXPECT_EQ(cursorAt(index.elements(), at), Cursor::Hand);
        const Element* tip = tooltipElement(index.elements(), at);
        EXPECT_TRUE(tip == nullptr || !tip->hasTooltip());

        f.click(50, at);
        EXPECT_EQ(f.stack(), (std::vector<int>{row.target, 50, 0}));
        f.program.close(f.program.page(row.target));
    }
    const auto* both = static_cast<const Label*>(mouseTarget(index.elements(), pointOf(rowCaptioned(u"ZÁZNAM && SNÍMANÍ (A)*"))).element);
    EXPECT_EQ(both->lines, std::vector<QString>{QStringLiteral("ZÁZNAM & SNÍMANÍ (A)*")});
}

// Glossary labels explain with a tooltip under the hand; the headings, the
// title bar, its "Abc" sign and the legend are mere text. None of them acts.
TEST(IndexPage, GlossaryLabelsHeadingsTitleAndLegendDoNothing)
{
    struct Point {
        QPoint at;
        QString hint;  // empty: no tooltip and the arrow pointer
    };
    std::vector<Point> points = {{{100, 120}, {}}, {{500, 75}, {}}, {{30, 75}, {}}, {{30, 740}, {}}, {{900, 700}, {}}};
    for (const IndexRow& row : indexRows())
        if (row.kind == Glossary)
            points.push_back({pointOf(row), explanation(row.term)});

    testing::ProgramFixture f;
    f.program.show(50);
    const Page& index = f.program.page(50);
    for (const Point& point : points) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(point.at.x()).arg(point.at.y()).toStdString());
        const Element* tip = tooltipElement(index.elements(), point.at);
        if (point.hint.isEmpty()) {
            EXPECT_TRUE(tip == nullptr || !tip->hasTooltip());
            EXPECT_EQ(cursorAt(index.elements(), point.at), Cursor::Arrow);
        } else {
            ASSERT_NE(tip, nullptr);
            EXPECT_EQ(tip->hint, point.hint);
            EXPECT_EQ(cursorAt(index.elements(), point.at), Cursor::Hand);
        }
        f.click(50, point.at);
        EXPECT_EQ(f.stack(), (std::vector<int>{50, 0}));
    }
}

// Reached through "Abc" from a content page: a concept window opens over the
// index and its "×" brings the index back; an entry whose page lies lower in
// the stack brings that page up.
TEST(IndexPage, ConceptWindowClosesBackToTheIndexAndLowerPagesComeUp)
{
    testing::ProgramFixture f;
    f.program.show(104);
    f.click(104, {850, 45});
    ASSERT_EQ(f.stack(), (std::vector<int>{50, 104, 0}));

    f.click(50, pointOf(rowCaptioned(u"KAPALNÝ KRYSTAL (F)*")));
    EXPECT_EQ(f.stack(), (std::vector<int>{501, 50, 104, 0}));
    f.click(501, {840, 10});
    EXPECT_EQ(f.stack(), (std::vector<int>{50, 104, 0}));

    f.click(50, pointOf(rowCaptioned(u"CÍVKOVÉ")));
    EXPECT_EQ(f.stack(), (std::vector<int>{104, 50, 0}));
}

TEST(IndexPage, BarsAreBlackAndTermsGreen)
{
    testing::ProgramFixture f;
    const Page& index = f.program.page(50);
    QImage image(index.clientSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    paintPage(painter, index);
    painter.end();

    const QColor green(0xD6, 0xF4, 0xB3);
    const struct Probe {
        QPoint at;
        QColor colour;
    } probes[] = {
        {{12, 70}, Qt::black},     // the "Abc" sign
        {{61, 70}, Qt::black},     // the title bar
        {{1021, 75}, Qt::black},   // the title bar over the right edge of the frame
        {{46, 113}, Qt::black},    // heading "A"
        {{318, 128}, Qt::black},   // its far end
        {{47, 136}, green},        // "ANODA"
        {{378, 152}, green},       // "KAPACITA"
        {{376, 167}, green},       // its last row, touching "KAPALINA" below
        {{376, 168}, green},       // the first row of "KAPALINA"
        {{706, 376}, green},       // "VODIČ"
    };
    for (const Probe& probe : probes)
        EXPECT_EQ(image.pixelColor(probe.at), probe.colour) << probe.at.x() << "," << probe.at.y();
}

} // namespace
} // namespace veloran
