/*
 * Typesets short marked-up texts and checks the resulting geometry: baselines, the ink boxes of
 * tagged words and the overall size. The tests mostly compare boxes with each other or with
 * baselines, allowing a few pixels where glyph shapes decide. One test also paints the text and
 * scans the pixels, which ties the reported boxes to what is really drawn.
 */
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "drawing/text_picture.h"

using namespace veloran;

namespace {

// Draws at the origin of an opaque white canvas, so pixel coordinates equal those of wordBox() and
// other colours count as ink.
QImage render(const TextPicture& text, QSize canvas = {400, 200})
{
    QImage image(canvas, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    text.draw(painter, QPoint(0, 0));
    return image;
}

// The tight box of the non-white pixels of `image` inside `area`.
QRect inkIn(const QImage& image, QRect area)
{
    // Clipped first, because the pixels are read without a bounds check. The union starts from a
    // null rectangle, which Qt ignores, so the result stays null when no ink is found.
    area &= image.rect();
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

std::string str(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

} // namespace

TEST(Typeset, AuthorsLinesFollowEachOtherAtTheLinePitch)
{
    const auto text = typeset(uR"(
        [slovo|1] jedna
        [slovo|2] dvě

        [slovo|4] čtyři
    )");
    // The line breaks next to the raw string's delimiters add no lines, but the blank line in the
    // middle counts: three written lines and one empty one give four baselines.
    ASSERT_EQ(text->baselines().size(), 4u);
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_EQ(text->baselines()[i] - text->baselines()[i - 1], 16);
    EXPECT_EQ(text->wordBox("2").top() - text->wordBox("1").top(), 16);
    // Three pitches of 16, as the empty third line takes a full one.
    EXPECT_EQ(text->wordBox("4").top() - text->wordBox("1").top(), 48);
    EXPECT_EQ(text->size().height(), 64);
    // A 16 px highlight laid from the line's top covers the word's ink.
    EXPECT_TRUE(QRect(0, 0, 60, 16).contains(text->wordBox("1"))) << str(text->wordBox("1"));

    const auto larger = typeset(u"a\nb", TextStyle{.font = {.name = "Arial", .height = -16}, .lineHeight = 18});
    EXPECT_EQ(larger->baselines()[1] - larger->baselines()[0], 18);

    // A paragraph gap lengthens only the empty line between paragraphs.
    const auto apart = typeset(u"a\nb\n\nc", TextStyle{.paragraphGap = 3});
    EXPECT_EQ(apart->baselines()[1] - apart->baselines()[0], 16);
    // Two pitches and the gap: 16 + 16 + 3 = 35.
    EXPECT_EQ(apart->baselines()[3] - apart->baselines()[1], 35);
}

// Each tagged box is exactly the ink the page shows there.
TEST(Typeset, WordBoxesAreWhereTheGlyphsAreDrawn)
{
    const auto text = typeset(uR"(
        Mikrofon pracuje na principu [elektrodynamického měniče] .
        Je tvořen _[membránou]_ a *[cívkou]*, v [magnetickém poli|pole]
    )");
    const QImage image = render(*text, QSize(500, 40));
    // Text after a bar replaces the word as its tag, so the last one is found as "pole". Tags come
    // in text order, and style marks around a bracket are not part of them.
    ASSERT_EQ(text->tags(), QStringList({"elektrodynamického měniče", "membránou", "cívkou", "pole"}));
    for (const QString& tag : text->tags()) {
        const QRect box = text->wordBox(tag);
        ASSERT_FALSE(box.isNull()) << tag.toStdString();
        // The search area is two pixels wider on either side, so a box that is too narrow fails as
        // surely as one that is too wide. Neighbouring ink must therefore stay more than two
        // pixels away.
        EXPECT_EQ(inkIn(image, box.adjusted(-2, 0, 2, 0)), box) << tag.toStdString() << " " << str(box);
    }
    EXPECT_TRUE(text->wordBox("chybí").isNull());
}

TEST(Typeset, DropCapSpansTwoLinesWhichItIndents)
{
    const auto text = typeset(uR"(
        \drop{D}[první|1] řádek
        [druhý|2] řádek
        [třetí|3] řádek
    )");
    // The drop cap is the first record, and the range excludes its end, so this is the ink of the
    // capital alone.
    const QRect cap = text->vector().inkBox(0, 1);
    const auto& baselines = text->baselines();
    EXPECT_EQ(cap.bottom(), baselines[1] - 1) << str(cap);  // sits on the second line
    EXPECT_LE(cap.top(), text->wordBox("1").top());   // and rises as high as the first
    EXPECT_GE(cap.top(), -1);
    EXPECT_GE(cap.height(), 27);
    for (const char* tag : {"1", "2"})
        EXPECT_GT(text->wordBox(tag).left(), cap.right() + 1) << tag;
    // The third line lies below the capital and returns to the left margin.
    EXPECT_LE(text->wordBox("3").left(), 2);
    EXPECT_LT(text->wordBox("3").left(), cap.left() + 2);
}

TEST(Typeset, PinnedWordStartsAtItsX)
{
    const auto text = typeset(u"slovo \\at{120}[připnuté] a \\at{40}[zpět]");
    // The pin sets where the word starts, while its ink may begin up to two pixels later because
    // of the first letter's side bearing. The second pin lies left of the first, so a pin can also
    // move backwards.
    EXPECT_GE(text->wordBox("připnuté").left(), 120);
    EXPECT_LE(text->wordBox("připnuté").left(), 122);
    EXPECT_GE(text->wordBox("zpět").left(), 40);
    EXPECT_LE(text->wordBox("zpět").left(), 42);
}

TEST(Typeset, StylesScriptsAndFractionsGiveSaneBoxes)
{
    // Baselines by index: 0 is the line of styles, 1 the scripts, 2 the fraction and 3 the closing
    // word.
    const auto text = typeset(uR"(
        [slovo|plain] *[slovo|bold]* _[slovo|italic]_ \*[a\*b]
        [U|U]\sub{[0|sub]} a [f|f]\sup{[2|sup]}
        [u|u] = \frac{[N·B·S·v|numerator]}{[d|denominator]}
        [konec|after]
    )");
    const auto box = [&](const char* tag) { return text->wordBox(QString::fromUtf8(tag)); };
    const auto& baselines = text->baselines();

    EXPECT_GT(box("bold").width(), box("plain").width());
    EXPECT_NE(box("italic").width(), 0);
    EXPECT_EQ(box("italic").bottom(), box("plain").bottom());
    // A backslash makes the asterisk literal, and the tag is stored without the backslash.
    EXPECT_FALSE(box("a*b").isNull());

    EXPECT_GT(box("sub").bottom(), box("U").bottom());
    EXPECT_LT(box("sub").height(), box("U").height());
    EXPECT_LT(box("sup").bottom(), baselines[1] - 3);
    EXPECT_GE(box("sub").left(), box("U").right());

    // Numerator over the bar over the denominator, on the line of the "u =".
    EXPECT_LT(box("numerator").bottom(), box("u").bottom());
    EXPECT_GT(box("denominator").top(), box("u").bottom() - 6);
    EXPECT_LT(box("numerator").bottom(), box("denominator").top() - 2);
    // Centres are whole pixels and glyphs have uneven bearings, hence the tolerance of two.
    const int barCentre = box("numerator").center().x();
    EXPECT_NEAR(box("denominator").center().x(), barCentre, 2);
    // The fraction's line grows, so it does not run into its neighbours.
    EXPECT_GT(box("numerator").top(), box("U").bottom() + 3);
    EXPECT_GT(box("after").top(), box("denominator").bottom());
    EXPECT_GT(baselines[3] - baselines[2], 16);
}

TEST(Typeset, OddMarkupNeverFails)
{
    // Unclosed brackets, missing or empty arguments, a number that is not one, an unknown command,
    // stray marks, and a drop cap in mid-line.
    const char16_t* inputs[] = {u"", u"\n\n", u"\\", u"[", u"]", u"[otevřený", u"\\frac{", u"\\frac{a}",
                                u"\\at{x}slovo", u"\\sub", u"***__", u"}{", u"\\neznámý{a}", u"\\drop{}", u"[|]",
                                u"\\drop{Ž}", u"a\\drop{B}c"};
    for (const char16_t* input : inputs) {
        const auto text = typeset(input);
        ASSERT_NE(text, nullptr);
        // A null box has both sides zero and a valid one has both positive, so this rejects boxes
        // with a negative side or just one side empty.
        for (const QString& tag : text->tags())
            EXPECT_TRUE(text->wordBox(tag).isNull() || text->wordBox(tag).isValid());
    }
    EXPECT_TRUE(typeset(u"")->isEmpty());
    // An unclosed bracket still tags the text up to the end.
    EXPECT_EQ(typeset(u"[otevřený")->tags(), QStringList({"otevřený"}));
}
