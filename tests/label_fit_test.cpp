#include <gtest/gtest.h>

#include <QFontMetrics>

#include "drawing/label_layout.h"
#include "drawing/text_picture.h"
#include "pages/builders.h"
#include "support/open_faults.h"
#include "support/program_fixture.h"
#include "support/text_fit.h"

namespace veloran {
namespace {

std::string joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& line : lines)
        out += line + "\n";
    return out;
}

// A text the given fraction as wide as the box it is set in.
struct Tight {
    QString caption;
    int width;
};
Tight tight(double ratio)
{
    const QString caption = QStringLiteral("Z obrázku určete konstrukční typ mikrofonu:");
    const int natural = QFontMetrics(fonts::toQFont(arial(-15, colors::windowText, true))).horizontalAdvance(caption);
    return {caption, int(natural / ratio)};
}

// Our fonts set some lines a few percent wider than the faces the layouts
// were made for: a fixed box then sets its text narrower rather than wrap or
// clip it; an autosized label keeps its font.
TEST(LabelFit, TextAFewPercentTooWideForItsBoxIsSetNarrower)
{
    const struct {
        const char* what;
        double ratio;  // text width over box width
        bool wordWrap;
        std::size_t lines;
        bool narrower;
    } cases[] = {
        {"fits as it is", 0.98, true, 1, false},
        {"3 % too wide, one wrapping line", 1.03, true, 1, true},
        {"5 % too wide, one line without wrap", 1.05, false, 1, true},
        {"far too wide: wraps as before", 1.3, true, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Page page(104, nullptr);
        const Tight t = tight(c.ratio);
        Label& label = text(page, {.at = {10, 10}, .caption = t.caption, .font = arial(-15, colors::windowText, true),
                                   .size = {t.width, 18}, .autoSize = false, .wordWrap = c.wordWrap});
        page.elements();
        EXPECT_EQ(label.lines.size(), c.lines);
        EXPECT_EQ(label.spacing < 100, c.narrower) << label.spacing;
        EXPECT_GE(label.spacing, narrowestSpacing);
        EXPECT_EQ(testing::labelMisfits(page).empty(), c.ratio < 1.2) << joined(testing::labelMisfits(page));
    }

    Page page(104, nullptr);
    const Tight t = tight(1.04);
    Label& autoSized = text(page, {.at = {10, 10}, .caption = t.caption, .font = arial(-15), .size = {t.width, 18}});
    page.elements();
    EXPECT_EQ(autoSized.spacing, 100);
}

// The check says which label loses what, and where.
TEST(LabelFit, TextCutOffRunningIntoANeighbourOrCoveredFails)
{
    const struct {
        const char* what;
        void (*build)(Page&);
        const char* problem;
    } cases[] = {
        {"a box that holds one line of two",
         [](Page& page) {
             text(page, {.at = {10, 10}, .caption = QStringLiteral("dlouhý text, který se do krabičky nevejde"),
                         .font = arial(-15), .size = {120, 18}, .autoSize = false, .wordWrap = true});
         },
         "cuts the text off"},
        {"a line running into the label beside it",
         [](Page& page) {
             text(page, {.at = {10, 10}, .caption = QStringLiteral("Pokračujte prosím stisknutím"), .font = arial(-15)});
             text(page, {.at = {100, 10}, .caption = QStringLiteral(">>>>"), .font = arial(-15)});
         },
         "runs into the text of"},
        {"a box drawn over the foot of a caption",
         [](Page& page) {
             text(page, {.at = {10, 10}, .caption = QStringLiteral("SÉRIOVÉ"), .font = arial(-13, colors::black, true)});
             shape(page, {.box = {5, 18, 100, 50}});
         },
         "partly hidden by"},
        {"a caption across the edge of a frame below it",
         [](Page& page) {
             shape(page, {.box = {5, 18, 100, 50}});
             text(page, {.at = {10, 10}, .caption = QStringLiteral("SÉRIOVÉ"), .font = arial(-13, colors::black, true)});
         },
         "runs across the edge of"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Page page(104, nullptr);
        c.build(page);
        const std::string found = joined(testing::labelMisfits(page));
        EXPECT_NE(found.find(c.problem), std::string::npos) << found;
        EXPECT_EQ(found.find("Form104 label \""), 0u) << found;
    }
}

// What a reader cannot see is no fault: the edge of a frame under a button
// face that holds the glyph, or under an opaque caption's own ground.
TEST(LabelFit, AnEdgeHiddenUnderAButtonFaceIsNoFault)
{
    Page page(104, nullptr);
    shape(page, {.box = {0, 0, 30, 60}});
    shape(page, {.box = {2, 20, 24, 30}});
    text(page, {.at = {6, 22}, .caption = QStringLiteral("×"), .font = arial(-20)});
    EXPECT_TRUE(testing::labelMisfits(page).empty()) << joined(testing::labelMisfits(page));

    Page boxPage(104, nullptr);
    shape(boxPage, {.box = {10, 22, 200, 31}});
    text(boxPage, {.at = {10, 10}, .caption = QStringLiteral("FERRO (NORMAL) "),
                   .font = arial(-13, colors::windowText, true), .background = colors::white});
    EXPECT_TRUE(testing::labelMisfits(boxPage).empty()) << joined(testing::labelMisfits(boxPage));

    Page textPage(104, nullptr);
    image(textPage, {.box = {0, 0, 120, 40}, .picture = typeset(u"Krátký text.")});
    text(textPage, {.at = {100, 20}, .caption = QStringLiteral("Obr. 2"), .font = arial(-12)});
    EXPECT_TRUE(testing::labelMisfits(textPage).empty()) << joined(testing::labelMisfits(textPage));
}

// A last letter that leans past its advance (italic "r", bold "í") is not cut
// off: a fixed box just as wide as the advances sets the text narrower, a box
// sized to its text lets the letter reach out.
TEST(LabelFit, ALeaningLastLetterStaysWhole)
{
    FontSpec italic = arial(-15);
    italic.italic = true;
    Page page(104, nullptr);
    const int advance = QFontMetrics(fonts::toQFont(italic)).horizontalAdvance(QStringLiteral("autor"));
    Label& fixed = text(page, {.at = {10, 10}, .caption = QStringLiteral("autor"), .font = italic,
                               .background = colors::white, .size = {advance, 17}, .autoSize = false});
    text(page, {.at = {10, 40}, .caption = QStringLiteral("orientace kmitání"), .font = arial(-15, colors::black, true)});
    page.elements();
    EXPECT_LT(fixed.spacing, 100);
    EXPECT_TRUE(testing::labelMisfits(page).empty()) << joined(testing::labelMisfits(page));
}

// Every label of every page shows its whole text, clear of its neighbours.
TEST(LabelFit, EveryLabelOfEveryPageShowsAllItsText)
{
    testing::ProgramFixture fixture;
    std::vector<std::string> all;
    for (const auto& page : fixture.program.pages())
        for (const auto& fault : testing::labelMisfits(*page))
            all.push_back(fault);
    EXPECT_EQ(testing::unexpectedFaults(testing::openLabelFaults, all), std::vector<std::string>{});
}

} // namespace
} // namespace veloran
