#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/hit_test.h"
#include "drawing/text_picture.h"
#include "support/page_links.h"
#include "support/picture_load_check.h"
#include "support/program_fixture.h"
#include "support/text_fit.h"

namespace veloran {
namespace {

const int cameraAndLcdPages[] = {309, 310, 311, 312, 313, 350, 351, 352, 353, 354};

using testing::onTop;

const QPoint backButton{940, 45};

// Every page that some element of some page shows, with the pages that show it.
std::map<int, std::set<int>> showers(const Program& program)
{
    std::map<int, std::set<int>> result;
    for (const auto& page : program.pages())
        for (const auto& [name, action] : page->handlers())
            if (action.target >= 0 && action.family != ActionFamily::Back)
                result[action.target].insert(page->number());
    return result;
}

// The continuation pages open only from the forward band of their first page,
// and their back band returns to it, leaving the continuation beneath.
TEST(VideoCameraLcd, ContinuationPagesOpenOnlyFromTheirForwardBand)
{
    const struct {
        int first, continuation;
        QPoint forward, back;
    } pairs[] = {
        {353, 354, {900, 480}, {120, 553}},
        {309, 310, {870, 717}, {80, 435}},
    };
    testing::ProgramFixture f;
    const auto shownBy = showers(f.program);
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.continuation);
        EXPECT_EQ(shownBy.at(pair.continuation), std::set<int>{pair.first});
        f.program.show(pair.first);
        f.click(pair.first, pair.forward);
        EXPECT_EQ(f.stack(), onTop({pair.continuation, pair.first}));
        f.click(pair.continuation, pair.back);
        EXPECT_EQ(f.stack(), onTop({pair.first, pair.continuation}));
        f.click(pair.first, backButton);
        EXPECT_EQ(f.stack(), onTop({pair.continuation}));
        f.click(pair.continuation, backButton);
        EXPECT_EQ(f.stack(), onTop({}));
    }
}

// The content path: the entries above the page open it, the page's own
// entry (and on the sensors overview, its own second entry) is dead.
TEST(VideoCameraLcd, ContentPathEntriesOpenTheirPagesButTheCurrentOne)
{
    const QPoint root{60, 77}, second{250, 85}, sensorOwn{380, 80}, displayOwn{420, 80};
    for (int number : cameraAndLcdPages) {
        SCOPED_TRACE(number);
        const bool sensor = number >= 350;
        const struct {
            QPoint at;
            int target;  // -1: dead
        } entries[] = {
            {root, 301},
            {second, number == 350 ? -1 : sensor ? 350 : 302},
            {sensor ? sensorOwn : displayOwn, -1},
        };
        for (const auto& entry : entries) {
            testing::ProgramFixture f;
            f.program.show(number);
            f.click(number, entry.at);
            if (entry.target < 0)
                EXPECT_EQ(f.stack(), onTop({number}));
            else
                EXPECT_EQ(f.stack(), onTop({entry.target, number}));
        }
    }
}

// Every active link opens its target on a press of any button.
TEST(VideoCameraLcd, ActiveLinksOpenOnAnyButtonPress)
{
    const testing::LinkCase links[] = {
        {350, {130, 157}, 102}, {351, {630, 481}, 502}, {352, {745, 485}, 513}, {309, {90, 503}, 501},
        {310, {160, 154}, 501}, {310, {120, 355}, 511}, {312, {430, 205}, 501}, {312, {562, 189}, 309},
        {313, {470, 345}, 305}, {313, {430, 361}, 309}, {313, {560, 361}, 501}, {313, {630, 377}, 312},
    };
    testing::ProgramFixture f;
    testing::expectActiveLinksOpenOnAnyButton(f, links);
}

// The CCD pages and the plasma page carry marks that only explain: no press
// or click on them opens anything, and each shows its tooltip.
TEST(VideoCameraLcd, MarksWithoutLinksOnlyShowTooltips)
{
    const QString electrode = QStringLiteral("> část vodiče, kterou se el. proud odvádí, nebo přivádí na rozhraní dvou prostředí");
    const QString rgb = QStringLiteral("> Red - červená; > Green - zelená; > Blue - modrá;");
    const testing::GlossaryLabelCase marks[] = {
        {353, {515, 377}, electrode},
        {353, {75, 642}, QStringLiteral("> nosič záporného elementárního náboje")},
        {353, {215, 642}, QStringLiteral("> prázdné místo s vlastnostmi kladného nosiče, na které může přejít elektron")},
        {354, {220, 277}, electrode},
        {354, {925, 501}, QStringLiteral("> výpočet hodnot funkce pro čísla ležící uvnitř daného intervalu")},
        {311, {308, 210}, rgb},
        {311, {365, 210}, QStringLiteral("> látka, vyzařující po dopadu elektronu světlo")},
        {311, {300, 226}, electrode},
    };
    testing::ProgramFixture f;
    for (int number : {353, 354, 311})
        for (const auto& element : f.program.page(number).elements())
            EXPECT_TRUE(element->kind() != Element::Kind::Shape || element->onMouseDown.isEmpty())
                << number << " " << element->name.toStdString();
    testing::expectGlossaryLabelsOnlyExplain(f, marks);
}

TEST(VideoCameraLcd, TopicButtonsOfTheSensorsOverviewOpenTheirPages)
{
    const struct {
        QPoint at;
        int target;
    } topics[] = {{{470, 600}, 351}, {{300, 690}, 352}, {{850, 615}, 353}};
    testing::ProgramFixture f;
    for (const auto& topic : topics) {
        SCOPED_TRACE(topic.target);
        f.program.show(350);
        f.click(350, topic.at);
        EXPECT_EQ(f.stack(), onTop({topic.target, 350}));
        f.click(topic.target, backButton);
        f.click(350, backButton);
    }
}

// The pupil's road from the video overview: down the sensor branch page by
// page, through the CCD's page turn and back; then over to the displays, the
// LCD pages' page turn, and up their content path.
TEST(VideoCameraLcd, RoadThroughTheSensorAndLcdPages)
{
    testing::ProgramFixture f;
    f.program.show(301);
    f.click(301, {600, 200});  // "SNÍMACÍ PRVKY"
    EXPECT_EQ(f.stack(), onTop({350, 301}));
    for (const auto& [topic, page] : {std::pair{QPoint(470, 600), 351}, {QPoint(300, 690), 352}}) {
        f.click(350, topic);
        EXPECT_EQ(f.stack(), onTop({page, 350, 301}));
        f.click(page, backButton);
        EXPECT_EQ(f.stack(), onTop({350, 301}));
    }
    f.click(350, {850, 615});  // "CCD"
    EXPECT_EQ(f.stack(), onTop({353, 350, 301}));
    f.click(353, {900, 480});  // forward band
    EXPECT_EQ(f.stack(), onTop({354, 353, 350, 301}));
    f.click(354, {120, 553});  // back band
    EXPECT_EQ(f.stack(), onTop({353, 354, 350, 301}));
    f.click(353, {250, 85});  // "SNÍMACÍ PRVKY"
    EXPECT_EQ(f.stack(), onTop({350, 353, 354, 301}));
    f.click(350, {60, 77});  // "VIDEO TECHNIKA"
    EXPECT_EQ(f.stack(), onTop({301, 350, 353, 354}));

    f.click(301, {600, 690});  // "ZOBRAZOVACÍ PRVKY"
    EXPECT_EQ(f.stack(), onTop({302, 301, 350, 353, 354}));
    f.click(302, {100, 700});  // "LCD"
    EXPECT_EQ(f.stack(), onTop({309, 302, 301, 350, 353, 354}));
    f.click(309, {870, 717});  // forward band
    EXPECT_EQ(f.stack(), onTop({310, 309, 302, 301, 350, 353, 354}));
    f.click(310, {80, 435});  // back band
    EXPECT_EQ(f.stack(), onTop({309, 310, 302, 301, 350, 353, 354}));
    f.click(309, {250, 85});  // "ZOBRAZOVACÍ PRVKY"
    EXPECT_EQ(f.stack(), onTop({302, 309, 310, 301, 350, 353, 354}));
    f.click(302, {60, 77});  // "VIDEO TECHNIKA"
    EXPECT_EQ(f.stack(), onTop({301, 302, 309, 310, 350, 353, 354}));
}

TEST(VideoCameraLcd, PicturesLoadInTheirOrder)
{
    const struct {
        int page;
        testing::ExpectedLoads loads;
    } pages[] = {
        {309, {{"video033.bmp", {383, 464, 392, 214}}, {"video034.jpg", {48, 178, 270, 210}},
               {"video035.jpg", {686, 106, 318, 230}}, {"video039.jpg", {806, 471, 198, 154}}}},
        {310, {{"video036.bmp", {302, 234, 341, 214}}, {"video037.jpg", {683, 86, 321, 176}},
               {"video038.jpg", {364, 542, 294, 206}}}},
        {311, {{"video042.bmp", {333, 297, 310, 236}}, {"video040.jpg", {686, 483, 300, 265}},
               {"video041.jpg", {670, 96, 334, 190}}, {"video043.jpg", {37, 297, 226, 249}}}},
        {312, {{"video044.jpg", {670, 88, 334, 241}}, {"video046.jpg", {20, 147, 280, 131}},
               {"video045.bmp", {357, 348, 336, 303}}, {"video047.jpg", {792, 432, 190, 204}}}},
        {313, {{"video048.jpg", {704, 80, 300, 236}}, {"video049.bmp", {48, 456, 597, 277}},
               {"video050.jpg", {32, 208, 341, 228}}, {"video051.jpg", {760, 512, 201, 238}}}},
        {350, {{"video053.jpg", {659, 120, 345, 246}}, {"video054.jpg", {20, 224, 280, 263}},
               {"video055.jpg", {772, 460, 161, 113}}, {"video056.jpg", {362, 460, 161, 113}},
               {"video057.jpg", {94, 608, 161, 113}}}},
        {351, {{"video058.jpg", {649, 86, 355, 224}}, {"video059.jpg", {20, 131, 260, 141}},
               {"video061.bmp", {40, 432, 417, 224}}}},
        {352, {{"video065.jpg", {20, 567, 453, 180}}, {"video066.bmp", {32, 224, 442, 290}},
               {"video067.jpg", {608, 88, 396, 181}}}},
        {353, {{"video069.bmp", {40, 273, 391, 243}}, {"video068.jpg", {684, 91, 320, 240}},
               {"video070.bmp", {680, 512, 287, 220}}}},
        {354, {{"video072.bmp", {272, 136, 395, 189}}, {"video071.jpg", {683, 92, 321, 238}},
               {"video073.bmp", {32, 336, 395, 189}}, {"video074.bmp", {272, 544, 395, 189}}}},
    };
    testing::ProgramFixture f;
    for (const auto& expected : pages)
        testing::expectPictureLoads(f.program.page(expected.page), expected.loads);
}

// Nothing of any text is cut off, not even at the top of Form310, where the
// picture is taller than the image that shows it.
TEST(VideoCameraLcd, TextPicturesFitTheirPlaces)
{
    testing::ProgramFixture f;
    testing::TextFit fit;
    for (int number : cameraAndLcdPages)
        testing::checkTextPicturesFit(f.program.page(number), fit);
    EXPECT_EQ(fit.overflows, std::vector<std::string>{});
    EXPECT_EQ(fit.textPictures, 4 + 7 + 2 + 3 + 2 + 2 + 3 + 2 + 3 + 5);

    const Element* top = nullptr;
    for (const auto& element : f.program.page(310).elements())
        if (element->kind() == Element::Kind::Image && element->box.topLeft() == QPoint(27, 128))
            top = element.get();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->box.size(), QSize(646, 104));
    EXPECT_EQ(static_cast<const Image*>(top)->picture()->size(), QSize(648, 359));
}

} // namespace
} // namespace veloran
