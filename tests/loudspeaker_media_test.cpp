/*
 * Drives the loudspeaker pages (150 to 154) and the recording media pages (200 to 206) through a
 * ProgramFixture and checks where clicks lead, which pictures load and whether the texts can be
 * read. Tables inside the tests hold a page number, a point or box on that page and the expected
 * outcome; most loops show the page, click and compare the page stack, whose front is the page on
 * top. Each test builds its own fixture, but the rows of a table share it, so a loop closes what
 * it opened unless its rows are meant to build on each other.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "app/element.h"
#include "app/hit_test.h"
#include "support/page_links.h"
#include "support/picture_load_check.h"
#include "support/program_fixture.h"
#include "support/text_fit.h"

namespace veloran {
namespace {

using testing::onTop;

// Compares the whole caption, so part of a text finds nothing. When several labels carry the same
// caption, the first in element order is returned. The label still belongs to the page; null means
// no match, which callers must rule out before using the result.
const Label* labelWithCaption(const Page& page, const QString& caption)
{
    // The kind is tested before the static_cast, which checks nothing itself.
    for (const auto& element : page.elements())
        if (element->kind() == Element::Kind::Label)
            if (const auto* label = static_cast<const Label*>(element.get()); label->caption() == caption)
                return label;
    return nullptr;
}

// Dead spots are tried with each of these, because a link reacts to any button and not just the
// left one.
const MouseButton buttons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};

// The topics that have no page yet: drawn as on the route ("_"), with no
// click area, and no button does anything over box or caption.
TEST(LoudspeakerMedia, TopicsWithoutAPageAreDead)
{
    const struct {
        int page;
        const char16_t* caption;
        // Top left corner of the topic's box; the other points are derived from it. For page 150
        // the "_" label must start at (244, 475) and the click inside the box lands at (247, 490).
        QPoint box;
    } topics[] = {
        {150, u"ELEKTROSTATICKÉ", {239, 482}},
        {200, u"MAGNETO-OPICKÝ, MINIDISKY", {576, 650}},
    };
    testing::ProgramFixture f;
    for (const auto& topic : topics) {
        SCOPED_TRACE(topic.page);
        const Page& page = f.program.page(topic.page);
        const Label* caption = labelWithCaption(page, QString::fromUtf16(topic.caption));
        ASSERT_NE(caption, nullptr);
        bool markerOnRoute = false;
        // The loop runs to the end, so if several labels start at this corner the last one
        // decides. With no label there the flag stays false and the test fails.
        for (const auto& element : page.elements())
            if (element->kind() == Element::Kind::Label && element->box.topLeft() == topic.box + QPoint(5, -7))
                markerOnRoute = static_cast<const Label*>(element.get())->caption() == QLatin1String("_");
        EXPECT_TRUE(markerOnRoute);

        f.program.show(topic.page);
        for (QPoint at : {topic.box + QPoint(8, 8), caption->box.center()}) {
            EXPECT_EQ(cursorAt(page.elements(), at), Cursor::Arrow);
            for (MouseButton button : buttons)
                f.click(topic.page, at, button);
            // Compared after each single click, with the page expected to be alone on the stack,
            // so a page opened by any one button shows up at once.
            EXPECT_EQ(f.stack(), onTop({topic.page}));
        }
        // The next topic expects a stack holding only its own page, so this one must not stay
        // open.
        f.program.close(f.program.page(topic.page));
    }
}

// The electrostatic loudspeaker's page is built, but no element of any page leads to it.
TEST(LoudspeakerMedia, NothingLeadsToTheElectrostaticLoudspeakerPage)
{
    testing::ProgramFixture f;
    // These two checks establish that 154 exists and is the page meant; without them the search
    // below could pass just because the number is wrong.
    EXPECT_EQ(f.program.page(154).name(), QStringLiteral("Form154"));
    EXPECT_NE(labelWithCaption(f.program.page(154), QStringLiteral("ELEKTROSTATICKÉ")), nullptr);
    // Searches the registered handlers instead of clicking, so no position on a page has to be
    // guessed. Handlers with other targets pass.
    for (const auto& page : f.program.pages())
        for (const auto& [name, action] : page->handlers())
            EXPECT_NE(action.target, 154) << page->name().toStdString() << " " << name.toStdString();
}

// Every active link of the two sub-branches opens its target on a press of
// any button: both halves of a broken phrase, sibling pages, other branches
// and concept windows.
TEST(LoudspeakerMedia, ActiveLinksOpenTheirTargetsOnAnyButton)
{
    // Each row gives the page, the point pressed and the page that must open. The points (350,
    // 277) and (120, 294) on page 152 both lead to 151: the phrase starts near the end of one line
    // and goes on at the start of the next.
    const testing::LinkCase links[] = {
        {150, {300, 140}, 503}, {150, {120, 156}, 302}, {151, {380, 235}, 504}, {151, {140, 393}, 502},
        {152, {270, 245}, 502}, {152, {350, 277}, 151}, {152, {120, 294}, 151}, {153, {470, 245}, 507},
        {201, {880, 344}, 102}, {201, {550, 393}, 503}, {201, {460, 442}, 502}, {202, {315, 297}, 502},
        {203, {680, 251}, 102}, {203, {860, 320}, 201}, {203, {770, 451}, 512}, {203, {800, 517}, 513},
        {205, {280, 179}, 512}, {206, {195, 218}, 205}, {206, {430, 218}, 512},
    };
    testing::ProgramFixture f;
    testing::expectActiveLinksOpenOnAnyButton(f, links);
}

// The same words lead to different pages on different pages: the displays
// from the loudspeakers, the camera sensors from the microphones.
TEST(LoudspeakerMedia, ElectroOpticalTransducersLeadWhereThePageBelongs)
{
    testing::ProgramFixture f;
    // Both rounds press the same point, (120, 156), so only the page can make the difference: 150
    // must open 302, and 102 must open 350.
    for (const auto& [page, target] : {std::pair{150, 302}, std::pair{102, 350}}) {
        SCOPED_TRACE(page);
        f.program.show(page);
        f.press(page, {120, 156});
        EXPECT_EQ(f.stack(), onTop({target, page}));
        // Both pages are closed, the opened one first, or the second round would find them on its
        // stack.
        f.program.close(f.program.page(target));
        f.program.close(f.program.page(page));
    }
}

TEST(LoudspeakerMedia, GlossaryLabelsShowTheirTooltipAndDoNothing)
{
    // The tooltip texts are shared because the same term is explained on several pages: the laser
    // text, for example, is expected on 203, 204 and 205.
    const QString field = QStringLiteral("> prostor, v němž působí magnetické síly");
    const QString laser = QStringLiteral("> zdroj úzkého svazku monochromatického světla");
    const QString dye = QStringLiteral("> organické barvivo citlivé na laserové záření");
    const testing::GlossaryLabelCase labels[] = {
        {151, {500, 654}, field}, {202, {620, 466}, field}, {203, {820, 267}, laser}, {203, {930, 336}, dye},
        {204, {330, 470}, laser}, {205, {240, 196}, dye},   {205, {830, 523}, laser},
    };
    testing::ProgramFixture f;
    testing::expectGlossaryLabelsOnlyExplain(f, labels);
}

// Content paths: every entry above the page opens its page, the page's own
// entry is dead. The disc kinds have four entries.
TEST(LoudspeakerMedia, ContentPathEntriesOpenTheirPagesButTheCurrentOne)
{
    // The entries of one level are hit at the same point on every page, whatever their caption. On
    // page 204 the four points lead to 101, 200, 203 and nowhere, the last being the page's own
    // entry.
    const QPoint root{60, 77}, second{250, 85}, third{480, 85}, fourth{720, 80};
    const struct {
        int page;
        std::vector<std::pair<QPoint, int>> entries;  // -1: dead
    } pages[] = {
        {150, {{root, 101}, {second, -1}}},
        {151, {{root, 101}, {second, 150}, {third, -1}}},
        {152, {{root, 101}, {second, 150}, {third, -1}}},
        {153, {{root, 101}, {second, 150}, {third, -1}}},
        {200, {{root, 101}, {second, -1}}},
        {201, {{root, 101}, {second, 200}, {third, -1}}},
        {202, {{root, 101}, {second, 200}, {third, -1}}},
        {203, {{root, 101}, {second, 200}, {third, -1}}},
        {204, {{root, 101}, {second, 200}, {third, 203}, {fourth, -1}}},
        {205, {{root, 101}, {second, 200}, {third, 203}, {fourth, -1}}},
        {206, {{root, 101}, {second, 200}, {third, 203}, {fourth, -1}}},
    };
    testing::ProgramFixture f;
    for (const auto& page : pages) {
        for (const auto& [at, target] : page.entries) {
            SCOPED_TRACE(QStringLiteral("page %1 at %2,%3").arg(page.page).arg(at.x()).arg(at.y()).toStdString());
            // The page is shown afresh for each entry, because a live entry puts another page on
            // top of it.
            f.program.show(page.page);
            f.click(page.page, at);
            EXPECT_EQ(f.stack(), target < 0 ? onTop({page.page}) : onTop({target, page.page}));
            // A dead entry opened nothing, and -1 is not a page number that could be looked up.
            if (target >= 0)
                f.program.close(f.program.page(target));
            f.program.close(f.program.page(page.page));
        }
    }
}

TEST(LoudspeakerMedia, TopicButtonsOpenTheirTopics)
{
    const testing::LinkCase topics[] = {
        {150, {560, 490}, 151}, {150, {120, 690}, 153}, {150, {500, 690}, 152}, {200, {100, 526}, 201},
        {200, {100, 718}, 202}, {200, {700, 420}, 203}, {203, {500, 735}, 204}, {203, {720, 735}, 205},
        {203, {930, 735}, 206},
    };
    testing::ProgramFixture f;
    testing::expectTopicButtonsOpen(f, topics);
}

// Down the branch overview into the loudspeakers and back, then into the
// media, down to a kind of compact disc and up again by its content path,
// which raises the pages already open.
TEST(LoudspeakerMedia, RoadThroughLoudspeakersAndMediaAndUpTheContentPath)
{
    testing::ProgramFixture f;
    f.program.show(101);
    // The rows are one continuous walk, so their order matters: each starts from the stack the row
    // before it left. Clicking the path entry for 203 on page 205 turns 205, 203, 200, 101 into
    // 203, 205, 200, 101: the open page moves to the front and 205 stays open below it.
    const struct {
        int page;
        QPoint at;
        std::vector<int> stack;
    } steps[] = {
        {101, {890, 714}, onTop({150, 101})},            // "REPRODUKČNÍ PRVKY"
        {150, {560, 490}, onTop({151, 150, 101})},       // "ELEKTRODYNAMICKÉ"
        {151, {940, 45}, onTop({150, 101})},             // back
        {150, {940, 45}, onTop({101})},                  // back
        {101, {130, 505}, onTop({200, 101})},            // "ZÁZNAM A SNÍMÁNÍ, MÉDIA"
        {200, {700, 420}, onTop({203, 200, 101})},       // "OPTICKÝ, KOMPAKTNÍ DISKY"
        {203, {720, 735}, onTop({205, 203, 200, 101})},  // "CD-R"
        {205, {480, 85}, onTop({203, 205, 200, 101})},   // its path: "OPTICKÝ, KOMPAKTNÍ DISKY"
        {203, {250, 85}, onTop({200, 203, 205, 101})},   // "ZÁZNAM A SNÍMÁNÍ, MÉDIA"
        {200, {60, 77}, onTop({101, 200, 203, 205})},    // "AUDIO TECHNIKA"
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.page);
        // Stops the walk if the page to be clicked is not on top, since the later rows would then
        // compare stacks of a different walk.
        ASSERT_EQ(f.stack().front(), step.page);
        f.click(step.page, step.at);
        EXPECT_EQ(f.stack(), step.stack);
    }
}

TEST(LoudspeakerMedia, PicturesLoadInTheirOrder)
{
    // The files stand in the order they must load, which is not the order of their numbers: page
    // 150 starts with audio023.jpg and ends with audio022.jpg. Each box is left, top, width and
    // height. The empty list for 154 expects no loads.
    const struct {
        int page;
        testing::ExpectedLoads loads;
    } pages[] = {
        {150, {{"audio023.jpg", {443, 550, 161, 113}}, {"audio024.jpg", {109, 565, 145, 97}},
               {"audio022.jpg", {443, 350, 161, 113}}}},
        {151, {{"audio027.jpg", {27, 130, 246, 173}}, {"audio026.jpg", {671, 96, 324, 245}},
               {"audio028.bmp", {592, 388, 392, 272}}}},
        {152, {{"audio046.jpg", {75, 488, 240, 240}}, {"audio045.jpg", {804, 106, 200, 318}},
               {"audio047.bmp", {429, 224, 438, 330}}, {"audio048.jpg", {767, 548, 237, 200}}}},
        {153, {{"audio050.jpg", {25, 344, 320, 240}}, {"audio049.jpg", {704, 114, 300, 400}}}},
        {154, {}},
        {200, {{"audio066.jpg", {173, 570, 161, 113}}, {"audio067.jpg", {576, 518, 161, 113}},
               {"audio068.jpg", {141, 386, 161, 113}}, {"audio075.jpg", {803, 314, 113, 161}}}},
        {201, {{"audio069.jpg", {713, 88, 291, 236}}, {"audio070.bmp", {32, 344, 292, 369}},
               {"audio071.jpg", {731, 544, 272, 204}}}},
        {202, {{"audio072.jpg", {645, 96, 359, 233}}, {"audio073.bmp", {40, 392, 338, 336}}}},
        {203, {{"audio074.bmp", {35, 329, 360, 389}}}},
        {204, {{"audio076.jpg", {624, 125, 380, 270}}, {"audio077.bmp", {34, 197, 559, 236}},
               {"audio081.jpg", {704, 542, 300, 206}}, {"audio082.jpg", {20, 542, 300, 206}}}},
        {205, {{"audio078.jpg", {604, 125, 400, 256}}, {"audio079.bmp", {40, 256, 538, 236}},
               {"audio084.jpg", {21, 495, 413, 250}}}},
        {206, {{"audio080.bmp", {40, 320, 544, 236}}, {"audio085.jpg", {624, 141, 380, 263}}}},
    };
    testing::ProgramFixture f;
    for (const auto& expected : pages)
        testing::expectPictureLoads(f.program.page(expected.page), expected.loads);
}

// A white caption over a photo reads only where the photo is dark.
TEST(LoudspeakerMedia, WhiteCaptionsStandOnADarkPartOfTheirPhoto)
{
    const struct {
        int page;
        const char16_t* caption;
        // Must equal the box of the image element exactly, as that is how the photo is found on
        // the page.
        QRect photo;
    } captions[] = {
        {152, u"Obr.", {804, 106, 200, 318}},
        {152, u"Vysokotónový tlakový reproduktor", {804, 106, 200, 318}},
        {204, u"Obr. CD přehrávač", {20, 542, 300, 206}},
    };
    testing::ProgramFixture f;
    for (const auto& expected : captions) {
        SCOPED_TRACE(QString::fromUtf16(expected.caption).toStdString());
        const Page& page = f.program.page(expected.page);
        const Label* caption = labelWithCaption(page, QString::fromUtf16(expected.caption));
        ASSERT_NE(caption, nullptr);
        ASSERT_TRUE(caption->font);
        EXPECT_EQ(caption->font->color, QColor(Qt::white));
        const Image* photo = nullptr;
        for (const auto& element : page.elements())
            if (element->kind() == Element::Kind::Image && element->box == expected.photo)
                photo = static_cast<const Image*>(element.get());
        ASSERT_TRUE(photo && photo->picture());
        // Keeps every pixel read below inside the photo; a caption reaching over its edge would
        // ask for pixels the drawn image does not have.
        ASSERT_TRUE(expected.photo.contains(caption->box));

        QImage drawn(expected.photo.size(), QImage::Format_RGB32);
        // Starting from white makes a photo that draws nothing fail: its mean lightness would be
        // 1.0, far above the limit.
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        photo->picture()->draw(painter, {0, 0});
        painter.end();
        // The caption's box is in page coordinates, the drawn image starts at the photo's corner.
        // With the photo at (804, 106), page point (814, 126) becomes (10, 20).
        const QRect under = caption->box.translated(-expected.photo.topLeft());
        double lightness = 0;
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
        // <= in both loops.
        for (int y = under.top(); y <= under.bottom(); ++y)
            for (int x = under.left(); x <= under.right(); ++x)
                lightness += QColor(drawn.pixel(x, y)).lightnessF();
        // The limit applies to the mean over the caption's box, where 0 is black and 1 is white,
        // so a few bright pixels do not fail it.
        EXPECT_LT(lightness / (under.width() * under.height()), 0.35);
    }
}

TEST(LoudspeakerMedia, TextPicturesFitTheirPlaces)
{
    testing::ProgramFixture f;
    testing::TextFit fit;
    // One TextFit gathers the results of all twelve pages, so the checks come after the loop.
    for (int number : {150, 151, 152, 153, 154, 200, 201, 202, 203, 204, 205, 206})
        testing::checkTextPicturesFit(f.program.page(number), fit);
    // Comparing with an empty list makes a failure print the overflowing texts themselves.
    EXPECT_EQ(fit.overflows, std::vector<std::string>{});
    // The terms follow the page order of the loop, from 8 for page 150 to 2 for page 206, 36 in
    // all. The count keeps the check above from passing merely because no text picture was
    // examined; adjust a page's term when its text pictures change in number.
    EXPECT_EQ(fit.textPictures, 8 + 2 + 2 + 1 + 0 + 3 + 3 + 7 + 4 + 2 + 2 + 2);
}

} // namespace
} // namespace veloran
