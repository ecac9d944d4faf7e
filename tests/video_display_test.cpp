/*
 * Drives the first pages of the video branch in a complete program and checks how they link
 * together and what they show. Navigation tests click at page coordinates and compare the stack of
 * open pages, listed from the front page backwards. The remaining tests look at the built pages
 * directly, for their route marks, tooltips, picture loads and the fit of their text. Most cases
 * are tables of page, point and expected result, so moving something on a page means changing its
 * row here.
 */
#include <gtest/gtest.h>

#include "app/hit_test.h"
#include "support/page_links.h"
#include "support/picture_load_check.h"
#include "support/program_fixture.h"
#include "support/text_fit.h"

namespace veloran {
namespace {

using testing::onTop;

// One point serves every page that is closed this way. Back removes the front page from the stack,
// whereas a content path entry leaves it open underneath.
const QPoint backButton{940, 45};

// From the welcome menu into the video branch, to each display kind of the
// branch's first pages and back, then to each tube type and up its content
// path, which leaves the tube pages open beneath.
TEST(VideoDisplayPages, RoadThroughTheDisplayKindsAndTubeTypes)
{
    // A single fixture carries its stack through the whole test, so each click depends on the ones
    // before it and the steps can't be reordered.
    testing::ProgramFixture f;
    f.click(0, {390, 340});  // "DÁLE"
    EXPECT_EQ(f.stack(), onTop({21}));
    f.click(21, {300, 590});  // "VIDEO TECHNIKA"
    EXPECT_EQ(f.stack(), onTop({301, 21}));
    f.click(301, {600, 690});  // "ZOBRAZOVACÍ PRVKY"
    // The steps that follow all start from page 302, so there is no use in going on if it isn't in
    // front.
    ASSERT_EQ(f.stack(), onTop({302, 301, 21}));

    const struct {
        const char* caption;
        QPoint at;
        int page;
    } kinds[] = {
        {"SEGMENTOVÉ", {450, 240}, 303}, {"MATICOVÉ", {60, 315}, 304},
        {"MOZAIKOVÉ", {60, 475}, 314},   {"ELEKTRONKOVÉ", {300, 330}, 305},
    };
    // Each round closes the page it opened, so the next one starts from the same stack of 302,
    // 301, 21.
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.caption);
        f.click(302, kind.at);
        EXPECT_EQ(f.stack(), onTop({kind.page, 302, 301, 21}));
        f.click(kind.page, backButton);
        EXPECT_EQ(f.stack(), onTop({302, 301, 21}));
    }

    f.click(302, {300, 330});  // "ELEKTRONKOVÉ"
    ASSERT_EQ(f.stack(), onTop({305, 302, 301, 21}));
    const QPoint tubesEntry{450, 80};
    f.click(305, {290, 350});  // "DELTA"
    EXPECT_EQ(f.stack(), onTop({306, 305, 302, 301, 21}));
    // Page 305 is already open, so it moves to the front rather than opening twice: 306, 305, 302
    // becomes 305, 306, 302.
    f.click(306, tubesEntry);
    EXPECT_EQ(f.stack(), onTop({305, 306, 302, 301, 21}));
    f.click(305, {480, 350});  // "IN LINE"
    EXPECT_EQ(f.stack(), onTop({307, 305, 306, 302, 301, 21}));
    f.click(307, tubesEntry);
    EXPECT_EQ(f.stack(), onTop({305, 307, 306, 302, 301, 21}));
    f.click(305, {660, 350});  // "TRINITRON"
    EXPECT_EQ(f.stack(), onTop({308, 305, 307, 306, 302, 301, 21}));
    f.click(308, tubesEntry);
    EXPECT_EQ(f.stack(), onTop({305, 308, 307, 306, 302, 301, 21}));

    // The target may lie deep in the stack. Page 302 is lifted from fifth place to the front and
    // the pages it passes keep their order.
    f.click(305, {250, 80});  // "ZOBRAZOVACÍ PRVKY"
    EXPECT_EQ(f.stack(), onTop({302, 305, 308, 307, 306, 301, 21}));
    f.click(302, {60, 77});  // "VIDEO TECHNIKA"
    EXPECT_EQ(f.stack(), onTop({301, 302, 305, 308, 307, 306, 21}));
    f.click(301, {60, 77});  // the root's own entry does nothing
    EXPECT_EQ(f.stack(), onTop({301, 302, 305, 308, 307, 306, 21}));
}

// The video root's single entry is an open topic ("+") that leads nowhere;
// the other pages mark their route with "_".
TEST(VideoDisplayPages, RootEntryShowsPlusAndOthersShowTheRoute)
{
    testing::ProgramFixture f;
    // The route has one mark for each entry of the path, the page's own included. Page 302 has two
    // (root and displays), a display kind has three and a tube type, 306 to 308, has four.
    for (int number : {301, 302, 303, 304, 305, 306, 307, 308, 314}) {
        SCOPED_TRACE(number);
        int plus = 0, route = 0;
        for (const auto& element : f.program.page(number).elements()) {
            // The height limit keeps the count to the path at the top of the page, so the same
            // characters further down don't matter. The kind check must come before the cast to
            // Label.
            if (element->kind() != Element::Kind::Label || element->box.top() > 70)
                continue;
            const QString caption = static_cast<const Label&>(*element).caption();
            plus += caption == QLatin1String("+");
            route += caption == QLatin1String("_");
        }
        EXPECT_EQ(plus, number == 301 ? 1 : 0);
        EXPECT_EQ(route, number == 301 ? 0 : number == 302 ? 2 : number >= 306 && number <= 308 ? 4 : 3);
    }
}

TEST(VideoDisplayPages, ContentPathEntriesOpenTheirPagesButTheCurrentOne)
{
    // All four points are tried on every page, even where the path is too short to reach them. On
    // 303, for instance, kind hits the page's own entry and tube lies past the end of the path,
    // and both must do nothing.
    const QPoint root{60, 77}, displays{250, 85}, kind{450, 80}, tube{600, 77};
    const struct {
        int page;
        int root, displays, kind, tube;  // targets; -1: dead
    } pages[] = {
        {301, -1, -1, -1, -1},  {302, 301, -1, -1, -1},   {303, 301, 302, -1, -1}, {304, 301, 302, -1, -1},
        {314, 301, 302, -1, -1}, {305, 301, 302, -1, -1}, {306, 301, 302, 305, -1}, {307, 301, 302, 305, -1},
        {308, 301, 302, 305, -1},
    };
    for (const auto& page : pages) {
        const std::pair<QPoint, int> entries[] = {{root, page.root}, {displays, page.displays}, {kind, page.kind},
                                                  {tube, page.tube}};
        for (const auto& [at, target] : entries) {
            SCOPED_TRACE(QStringLiteral("page %1 at %2,%3").arg(page.page).arg(at.x()).arg(at.y()).toStdString());
            // A new program for every click keeps the expected stack down to the page itself, plus
            // the target if one opens. With a shared one, pages left over from earlier clicks
            // would show up in the comparison.
            testing::ProgramFixture f;
            f.program.show(page.page);
            f.click(page.page, at);
            if (target < 0)
                EXPECT_EQ(f.stack(), onTop({page.page}));
            else
                EXPECT_EQ(f.stack(), onTop({target, page.page}));
        }
    }
}

TEST(VideoDisplayPages, TopicButtonsOpenTheirTopics)
{
    // Each row holds the page, the point pressed and the page that must open. Page 302 leads to
    // eight topics and 305 to the three tube types.
    const testing::LinkCase topics[] = {
        {301, {600, 205}, 350}, {301, {600, 690}, 302}, {302, {450, 240}, 303}, {302, {60, 315}, 304},
        {302, {300, 330}, 305}, {302, {60, 475}, 314},  {302, {300, 475}, 311}, {302, {60, 630}, 313},
        {302, {450, 610}, 312}, {302, {100, 710}, 309}, {305, {290, 350}, 306}, {305, {480, 355}, 307},
        {305, {670, 360}, 308},
    };
    testing::ProgramFixture f;
    testing::expectTopicButtonsOpen(f, topics);
}

// Links to concept windows, to sibling pages and across to the audio branch
// all open on a press of any button; both halves of a split word lead to the
// same window.
TEST(VideoDisplayPages, ActiveLinksOpenOnAnyButtonPress)
{
    // The two rows of page 303 with target 511 are one word split over a line break: its first
    // half ends a line at x 970, and the rest starts the next line at x 740, 16 pixels lower.
    const testing::LinkCase links[] = {
        {302, {240, 156}, 150}, {303, {420, 629}, 501}, {303, {970, 361}, 511}, {303, {740, 377}, 511},
        {304, {100, 335}, 511}, {304, {150, 462}, 501}, {304, {460, 464}, 303}, {314, {270, 189}, 511},
        {314, {180, 205}, 305}, {305, {580, 519}, 502}, {308, {165, 419}, 307},
    };
    testing::ProgramFixture f;
    testing::expectActiveLinksOpenOnAnyButton(f, links);
}

TEST(VideoDisplayPages, GlossaryLabelsShowTheirTooltipAndDoNothing)
{
    // Terms that recur on several pages are held to one text each, so a wording that differs on a
    // single page fails. The leading "> " is part of the text.
    const QString electrode = QStringLiteral("> část vodiče, kterou se el. proud odvádí, nebo přivádí na rozhraní dvou prostředí");
    const QString polarise = QStringLiteral("> ovlivňování povahy světla ve smyslu jeho změny orientace kmitání");
    const QString rgb = QStringLiteral("> Red - červená; > Green - zelená; > Blue - modrá;");
    const QString luminophor = QStringLiteral("> látka, vyzařující po dopadu elektronu světlo");
    const testing::GlossaryLabelCase labels[] = {
        {303, {450, 646}, electrode}, {303, {750, 522}, polarise}, {304, {210, 494}, polarise},
        {304, {790, 481}, electrode}, {314, {315, 238}, rgb},      {305, {486, 205}, electrode},
        {305, {530, 238}, luminophor}, {305, {280, 438}, QStringLiteral("> záporný (-) pól zdroje")},
        {305, {88, 454}, rgb},         {305, {244, 503}, QStringLiteral("> kladný (+) pól zdroje")},
        {306, {794, 186}, rgb},        {306, {215, 579}, QStringLiteral("> prostor, v němž působí magnetické síly")},
        {307, {508, 159}, rgb},        {307, {363, 208}, luminophor}, {308, {705, 169}, rgb},
        {308, {62, 435}, luminophor},
    };
    testing::ProgramFixture f;
    testing::expectGlossaryLabelsOnlyExplain(f, labels);
}

TEST(VideoDisplayPages, PicturesLoadInTheirOrder)
{
    // Rows follow the order of loading, not the file numbers: page 308 loads video031 before
    // video030, and page 307 ends with video052. Each file is paired with the box it fills.
    const struct {
        int page;
        testing::ExpectedLoads loads;
    } pages[] = {
        {301, {{"video001.jpg", {792, 408, 200, 300}}, {"video002.jpg", {732, 96, 260, 273}},
               {"video003.jpg", {40, 272, 300, 214}}}},
        {302, {{"video004.jpg", {504, 105, 161, 113}}, {"video005.jpg", {20, 198, 145, 97}},
               {"video006.jpg", {421, 271, 161, 113}}, {"video007.jpg", {20, 355, 145, 97}},
               {"video008.jpg", {377, 417, 161, 113}}, {"video009.jpg", {534, 551, 113, 161}},
               {"video010.jpg", {20, 513, 145, 97}}, {"video011.jpg", {222, 651, 145, 97}}}},
        {303, {{"video012.jpg", {696, 80, 297, 193}}, {"video013.bmp", {20, 221, 83, 137}},
               {"video014.bmp", {20, 397, 101, 137}}, {"video015.bmp", {128, 411, 129, 123}},
               {"video016.bmp", {118, 294, 129, 64}}, {"video017.bmp", {330, 298, 297, 286}},
               {"video018.jpg", {20, 577, 265, 138}}}},
        {304, {{"video019.jpg", {799, 80, 193, 297}}, {"video020.bmp", {422, 213, 91, 137}},
               {"video021.bmp", {614, 213, 100, 137}}, {"video022.jpg", {375, 551, 300, 197}}}},
        {305, {{"video023.jpg", {734, 87, 270, 250}}, {"video024.bmp", {623, 405, 366, 336}},
               {"video025.jpg", {20, 123, 233, 233}}}},
        {306, {{"video026.bmp", {412, 316, 569, 264}}, {"video027.bmp", {43, 155, 438, 107}}}},
        {307, {{"video028.bmp", {43, 251, 438, 108}}, {"video029.bmp", {396, 380, 569, 265}},
               {"video052.jpg", {632, 142, 324, 193}}}},
        {308, {{"video031.bmp", {35, 139, 438, 108}}, {"video030.bmp", {36, 468, 558, 267}},
               {"video032.jpg", {816, 216, 176, 248}}}},
        {314, {{"video062.jpg", {614, 106, 380, 244}}, {"video063.bmp", {20, 304, 380, 334}},
               {"video064.jpg", {730, 500, 271, 245}}}},
    };
    testing::ProgramFixture f;
    for (const auto& expected : pages)
        testing::expectPictureLoads(f.program.page(expected.page), expected.loads);
}

TEST(VideoDisplayPages, TextPicturesFitTheirPlaces)
{
    testing::ProgramFixture f;
    testing::TextFit fit;
    // One TextFit gathers the results of all the pages, so the checks after the loop cover them
    // together.
    for (int number : {301, 302, 303, 304, 305, 306, 307, 308, 314})
        testing::checkTextPicturesFit(f.program.page(number), fit);
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the overflowing texts.
    EXPECT_EQ(fit.overflows, std::vector<std::string>{});
    // One term for each page of the loop, 38 in total. The count keeps the overflow check from
    // passing merely because text pictures were missing or skipped. A page that gains or loses one
    // needs its term changed.
    EXPECT_EQ(fit.textPictures, 3 + 8 + 5 + 4 + 2 + 3 + 5 + 6 + 2);
}

} // namespace
} // namespace veloran
