#include <gtest/gtest.h>

#include "app/hit_test.h"
#include "drawing/text_picture.h"
#include "support/page_links.h"
#include "support/picture_load_check.h"
#include "support/program_fixture.h"
#include "support/text_fit.h"

namespace veloran {
namespace {

using testing::onTop;

// The usual way in: the overview, the sensor elements, the moving-coil
// microphone, its link to the transducer, and back down step by step.
TEST(AudioPages, TypicalRoadThroughTheOverviewAndBack)
{
    testing::ProgramFixture f;
    f.program.show(101);
    f.click(101, {650, 215});  // "SNÍMACÍ PRVKY"
    EXPECT_EQ(f.stack(), onTop({102, 101}));
    f.click(102, {100, 540});  // "CÍVKOVÉ"
    EXPECT_EQ(f.stack(), onTop({104, 102, 101}));
    f.press(104, {100, 200});  // "elektrodynamického měniče": opens before the release
    EXPECT_EQ(f.stack(), onTop({504, 104, 102, 101}));
    f.click(504, {840, 10});
    for (int number : {104, 102}) {
        f.click(number, {940, 45});
        EXPECT_EQ(f.stack().front(), number == 104 ? 102 : 101);
    }
    EXPECT_EQ(f.stack(), onTop({101}));
}

// The media topic's caption is set wider than its place and right-aligned to
// its box: its first letter must still open the media page.
TEST(AudioPages, MediaTopicOpensFromTheFirstLetterOfItsCaption)
{
    testing::ProgramFixture f;
    f.program.show(101);
    const Label* caption = nullptr;
    for (const auto& element : f.program.page(101).elements())
        if (element->kind() == Element::Kind::Label
            && static_cast<const Label&>(*element).caption() == QStringLiteral("ZÁZNAM A SNÍMÁNÍ, MÉDIA"))
            caption = static_cast<const Label*>(element.get());
    ASSERT_NE(caption, nullptr);
    f.click(101, {caption->box.left() + 1, caption->box.center().y()});
    EXPECT_EQ(f.stack(), onTop({200, 101}));
}

// Every active link of the branch opens its target on a press of any button.
TEST(AudioPages, ActiveLinksOpenOnAnyButtonPress)
{
    const testing::LinkCase links[] = {
        {102, {300, 140}, 503}, {102, {120, 156}, 350}, {104, {120, 200}, 504}, {104, {240, 249}, 502},
        {105, {220, 192}, 506}, {105, {80, 306}, 520},  {106, {390, 167}, 506}, {106, {170, 183}, 105},
        {107, {160, 192}, 504}, {108, {470, 170}, 505}, {108, {340, 187}, 104}, {108, {45, 203}, 502},
        {109, {500, 199}, 507},
    };
    testing::ProgramFixture f;
    testing::expectActiveLinksOpenOnAnyButton(f, links);
}

// Glossary labels explain in a tooltip and do nothing when clicked.
TEST(AudioPages, GlossaryLabelsShowTheirTooltipAndDoNothing)
{
    const QString electrode = QStringLiteral("> část vodiče, kterou se el. proud odvádí, nebo přivádí na rozhraní dvou prostředí");
    const QString field = QStringLiteral("> prostor, v němž působí magnetické síly");
    const testing::GlossaryLabelCase labels[] = {
        {104, {100, 330}, field},    {105, {220, 223}, electrode},
        {105, {110, 437}, QStringLiteral("> schopnost akumulovat elektrický náboj")},
        {106, {480, 183}, electrode}, {107, {400, 208}, field}, {109, {700, 264}, electrode},
    };
    testing::ProgramFixture f;
    testing::expectGlossaryLabelsOnlyExplain(f, labels);
}

// The content path: the entries before the current page open their pages,
// the current page's own entry is dead.
TEST(AudioPages, ContentPathEntriesOpenTheirPagesButTheCurrentOne)
{
    const QPoint root{60, 77}, sensors{250, 85}, own{400, 80};
    for (int number = 101; number <= 109; ++number) {
        SCOPED_TRACE(number);
        const struct {
            QPoint at;
            int target;  // -1: dead
        } entries[] = {
            {root, number == 101 ? -1 : 101},
            {sensors, number == 101 ? -1 : number == 102 ? -1 : 102},
            {own, -1},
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

TEST(AudioPages, TopicButtonsOpenTheirTopics)
{
    const testing::LinkCase topics[] = {
        {101, {620, 228}, 102}, {101, {130, 505}, 200}, {101, {890, 714}, 150}, {102, {60, 375}, 103},
        {102, {156, 540}, 104},  {102, {520, 598}, 105}, {102, {30, 700}, 106},  {102, {450, 270}, 107},
        {102, {490, 360}, 108},  {102, {460, 724}, 109},
    };
    testing::ProgramFixture f;
    testing::expectTopicButtonsOpen(f, topics);
}

// Each page loads its pictures in its own order into images of the given places.
TEST(AudioPages, PicturesLoadInTheirOrder)
{
    const struct {
        int page;
        testing::ExpectedLoads loads;
    } pages[] = {
        {101, {{"audio003.jpg", {694, 448, 300, 200}}, {"audio001.jpg", {794, 104, 200, 300}},
               {"audio002.jpg", {44, 256, 300, 214}}}},
        {102, {{"audio005.jpg", {20, 234, 145, 97}}, {"audio006.jpg", {20, 415, 145, 97}},
               {"audio007.jpg", {480, 215, 161, 113}}, {"audio008.jpg", {264, 386, 161, 113}},
               {"audio004.jpg", {480, 439, 161, 113}}, {"audio009.jpg", {20, 580, 145, 97}},
               {"audio010.jpg", {480, 631, 161, 113}}}},
        {103, {{"audio029.jpg", {710, 96, 294, 305}}, {"audio030.bmp", {40, 176, 322, 368}},
               {"audio031.jpg", {424, 416, 450, 247}}}},
        {104, {{"audio011.jpg", {20, 381, 250, 367}}, {"audio012.bmp", {288, 166, 362, 281}},
               {"audio013.jpg", {689, 112, 300, 200}}, {"audio014.jpg", {416, 519, 548, 212}}}},
        {105, {{"audio016.bmp", {392, 160, 319, 376}}, {"audio015.jpg", {760, 122, 244, 342}},
               {"audio018.jpg", {21, 527, 585, 228}}}},
        {106, {{"audio021.jpg", {295, 250, 180, 140}}, {"audio019.bmp", {34, 264, 295, 372}},
               {"audio042.jpg", {680, 106, 324, 309}}, {"audio043.jpg", {444, 234, 203, 400}},
               {"audio044.jpg", {688, 452, 300, 280}}}},
        {107, {{"audio033.bmp", {488, 176, 284, 351}}, {"audio032.jpg", {29, 360, 440, 376}},
               {"audio034.jpg", {812, 131, 192, 195}}}},
        {108, {{"audio036.bmp", {48, 264, 499, 215}}, {"audio035.jpg", {604, 115, 400, 263}},
               {"audio037.jpg", {604, 426, 400, 295}}, {"audio038.jpg", {20, 514, 263, 226}}}},
        {109, {{"audio040.bmp", {30, 176, 324, 343}}, {"audio039.jpg", {371, 338, 400, 320}},
               {"audio041.jpg", {806, 138, 191, 174}}}},
    };
    testing::ProgramFixture f;
    for (const auto& expected : pages)
        testing::expectPictureLoads(f.program.page(expected.page), expected.loads);
}

// The texts are set to fit the places they are given: nothing is cut off
// (a glyph's antialiased edge may stray by a pixel).
TEST(AudioPages, TextPicturesFitTheirPlaces)
{
    testing::ProgramFixture f;
    testing::TextFit fit;
    for (int number = 101; number <= 109; ++number)
        testing::checkTextPicturesFit(f.program.page(number), fit);
    EXPECT_EQ(fit.overflows, std::vector<std::string>{});
    EXPECT_EQ(fit.textPictures, 3 + 7 + 2 + 2 + 1 + 1 + 1 + 1 + 2);
}

// Without its pictures a page still works: the images stay empty, the links act.
TEST(AudioPages, MissingPicturesLeaveBlankImagesAndWorkingLinks)
{
    QTemporaryDir empty;
    testing::ProgramFixture f(empty.path());
    const Page& page = f.program.page(104);
    for (const PictureLoad& load : page.loads())
        EXPECT_EQ(page.imageNamed(load.image)->picture(), nullptr);
    f.program.show(104);
    f.press(104, {240, 249}, MouseButton::Right);
    EXPECT_EQ(f.stack(), onTop({502, 104}));
}

} // namespace
} // namespace veloran
