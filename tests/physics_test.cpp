#include <gtest/gtest.h>

#include "app/hit_test.h"
#include "drawing/colors.h"
#include "drawing/text_picture.h"
#include "support/page_links.h"
#include "support/picture_load_check.h"
#include "support/program_fixture.h"
#include "support/text_fit.h"

namespace veloran {
namespace {

using Stack = std::vector<int>;

const QPoint topClose{840, 10}, bottomClose{860, 620};
const QPoint familyEntry{100, 40};

// The road of the overview: from the intro page to the moving-coil microphone,
// into the transducer windows, back out step by step and off through the exit dialog.
TEST(Physics, TypicalRoadFromTheIntroThroughTheTransducersToTheEnd)
{
    testing::ProgramFixture f;
    EXPECT_EQ(f.stack(), (Stack{0}));
    f.click(0, {380, 340});  // "DÁLE"
    EXPECT_EQ(f.stack(), (Stack{21, 0}));
    f.click(21, {700, 255});  // "AUDIO TECHNIKA"
    EXPECT_EQ(f.stack(), (Stack{101, 21, 0}));
    f.click(101, {650, 215});  // "SNÍMACÍ PRVKY"
    EXPECT_EQ(f.stack(), (Stack{102, 101, 21, 0}));
    f.click(102, {100, 540});  // "CÍVKOVÉ"
    EXPECT_EQ(f.stack(), (Stack{104, 102, 101, 21, 0}));
    f.click(104, {100, 200});  // "elektrodynamického měniče"
    EXPECT_EQ(f.stack(), (Stack{504, 104, 102, 101, 21, 0}));
    f.click(504, familyEntry);  // "ELEKTROAKUSTICKÉ MĚNIČE": takes the window's place
    EXPECT_EQ(f.stack(), (Stack{503, 104, 102, 101, 21, 0}));
    f.click(503, topClose);
    EXPECT_EQ(f.stack(), (Stack{104, 102, 101, 21, 0}));
    f.click(104, {940, 45});  // back
    EXPECT_EQ(f.stack(), (Stack{102, 101, 21, 0}));
    f.click(102, {940, 45});  // back
    EXPECT_EQ(f.stack(), (Stack{101, 21, 0}));
    f.platform.script.push_back([&] {
        EXPECT_EQ(f.stack(), (Stack{20, 101, 21, 0}));
        f.click(20, {100, 150});  // "ANO"
    });
    f.click(101, {1000, 45});  // "×": the exit dialog
    EXPECT_TRUE(f.program.stack().quitRequested());
}

// Switching between windows never piles them up: the last "×" returns to
// the page that opened the first window.
TEST(Physics, SwitchesReplaceTheWindowAboveTheOpeningPage)
{
    testing::ProgramFixture f;
    f.program.show(102);
    f.press(102, {300, 140}, MouseButton::Right);  // "elektroakustických měničů"
    EXPECT_EQ(f.stack(), (Stack{503, 102, 0}));
    const struct {
        int page;
        QPoint at;
        int next;
    } steps[] = {
        {503, {400, 457}, 507},  // "PIEZOELEKTRICKÉ"
        {507, familyEntry, 503},
        {503, {100, 329}, 504},  // "ELEKTRODYNAMICKÉ"
        {504, familyEntry, 503},
        {503, {450, 329}, 505},  // "ELEKTROMAGNETICKÉ"
        {505, familyEntry, 503},
        {503, {100, 457}, 506},  // "ELEKTROSTATICKÉ"
        {506, familyEntry, 503},
        {503, {290, 570}, 508},  // "MAGNETOSTRIKČNÍ"
        {508, familyEntry, 503},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.page);
        f.click(step.page, step.at);
        EXPECT_EQ(f.stack(), (Stack{step.next, 102, 0}));
    }
    f.click(503, bottomClose);
    EXPECT_EQ(f.stack(), (Stack{102, 0}));
}

// Links inside a window switch on a press of any button; the window they
// lead to closes back to the page that opened the first one.
TEST(Physics, ActiveLinksSwitchOnAnyButtonPress)
{
    const struct {
        int page;
        QPoint at;
        int target;
        MouseButton button;
    } links[] = {
        {505, {69, 170}, 502, MouseButton::Left},   // "cívce"
        {505, {69, 170}, 502, MouseButton::Right},
        {506, {219, 130}, 520, MouseButton::Middle},  // "kondenzátoru"
    };
    for (const auto& link : links) {
        SCOPED_TRACE(link.page);
        testing::ProgramFixture f;
        f.program.show(108);
        f.program.show(link.page);
        const auto& elements = f.program.page(link.page).elements();
        EXPECT_EQ(cursorAt(elements, link.at), Cursor::Hand);
        EXPECT_FALSE(tooltipElement(elements, link.at)->hasTooltip());
        f.press(link.page, link.at, link.button);
        EXPECT_EQ(f.stack(), (Stack{link.target, 108, 0}));
        f.click(link.target, topClose);
        EXPECT_EQ(f.stack(), (Stack{108, 0}));
    }
}

// The window's own entry and a family parent's entry do nothing; both close
// buttons close any window with the same tooltip.
TEST(Physics, OwnEntriesAreDeadAndBothCloseButtonsClose)
{
    const QPoint ownKind{330, 40};
    for (int number = 501; number <= 508; ++number) {
        SCOPED_TRACE(number);
        testing::ProgramFixture f;
        f.program.show(101);
        f.program.show(number);
        f.click(number, number >= 504 ? ownKind : familyEntry);
        EXPECT_EQ(f.stack(), (Stack{number, 101, 0}));
        const auto& elements = f.program.page(number).elements();
        for (QPoint at : {topClose, bottomClose})
            EXPECT_EQ(tooltipElement(elements, at)->hint, QStringLiteral("> Konec fyzikálních pojmů"));
        f.click(number, number % 2 ? topClose : bottomClose);
        EXPECT_EQ(f.stack(), (Stack{101, 0}));
    }
}

// Glossary labels explain in a tooltip and do nothing when clicked.
TEST(Physics, GlossaryLabelsShowTheirTooltipAndDoNothing)
{
    const QString field = QStringLiteral("> prostor, v němž působí magnetické síly");
    const QString conductor = QStringLiteral("> látka, umožňující díky nosičům volného náboje vedení el. proudu (např. kovy)");
    const testing::GlossaryLabelCase labels[] = {
        {501, {370, 105}, QStringLiteral("> látka, s pravidělně uspořádanými molekulami")},
        {501, {160, 122}, QStringLiteral("> látka, s pohyblivými molekulami")},
        {501, {270, 497}, QStringLiteral("> ovlivňování povahy světla ve smyslu jeho změny orientace kmitání")},
        {502, {480, 89}, conductor},
        {502, {410, 121}, QStringLiteral("> látka s vysokým měrným odporem, která nevede el. proud (např. guma, sklo, umělá hmota)")},
        {502, {700, 303}, QStringLiteral("> charakteristika vodiče (cívky) z hlediska vlastní indukce")},
        {504, {400, 93}, field},
        {504, {455, 109}, conductor},
        {506, {415, 130}, QStringLiteral("> schopnost akumulovat elektrický náboj")},
        {506, {320, 227}, QStringLiteral("> část vodiče, kterou se el. proud odvádí, nebo přivádí na rozhraní dvou prostředí")},
        {508, {400, 172}, field},
    };
    testing::ProgramFixture f;
    f.program.show(101);
    testing::expectGlossaryLabelsOnlyExplain(f, labels);
}

// The yellow ground over the coil's symbol only marks it.
TEST(Physics, SymbolHighlightIsYellowAndInert)
{
    testing::ProgramFixture f;
    f.program.show(502);
    const Page& page = f.program.page(502);
    const Shape* highlight = nullptr;
    for (const auto& e : page.elements())
        if (e->kind() == Element::Kind::Shape && e->box == QRect(355, 171, 85, 40))
            highlight = static_cast<const Shape*>(e.get());
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->brush, colors::yellow);
    EXPECT_TRUE(highlight->mask);
    EXPECT_TRUE(highlight->penClear);
    const QPoint inside{397, 190};
    EXPECT_EQ(cursorAt(page.elements(), inside), Cursor::Arrow);
    const Element* tip = tooltipElement(page.elements(), inside);
    EXPECT_TRUE(tip == nullptr || !tip->hasTooltip());
    for (MouseButton button : {MouseButton::Left, MouseButton::Right})
        f.click(502, inside, button);
    EXPECT_EQ(f.stack(), (Stack{502, 0}));
}

// The main panel and its level band where the windows have them, and nowhere else.
TEST(Physics, LevelBandsStraddleTheirPanels)
{
    const struct {
        int page;
        int top;  // of the panel frame; 0: no band
        int bandY;
        int bottom = 610;
    } windows[] = {
        {501, 366, 359}, {502, 0, 0}, {503, 0, 0}, {504, 136, 127},
        {505, 88, 80},   {506, 80, 71}, {507, 120, 111}, {508, 288, 279, 407},
    };
    testing::ProgramFixture f;
    for (const auto& w : windows) {
        SCOPED_TRACE(w.page);
        int bands = 0, frames = 0;
        for (const auto& e : f.program.page(w.page).elements()) {
            if (e->kind() != Element::Kind::Shape)
                continue;
            const auto& s = static_cast<const Shape&>(*e);
            if (s.brush == colors::titleStrip) {
                ++bands;
                EXPECT_EQ(s.box, QRect(40, w.bandY, 815, 17));
            }
            if (s.box == QRect(20, w.top, 834, w.bottom - w.top))
                ++frames;
        }
        EXPECT_EQ(bands, w.top ? 1 : 0);
        EXPECT_EQ(frames, w.top ? 1 : 0);
    }
}

// Every picture file each window loads, in load order, into its place.
TEST(Physics, PicturesLoadInOrderIntoTheirPlaces)
{
    const struct {
        int page;
        testing::ExpectedLoads loads;
    } pages[] = {
        {501, {{"fyzika001.jpg", {621, 40, 233, 167}}, {"fyzika002.bmp", {390, 224, 187, 85}},
               {"fyzika003.bmp", {606, 224, 187, 85}}, {"fyzika004.bmp", {349, 383, 233, 216}},
               {"fyzika005.bmp", {605, 384, 233, 194}}}},
        {502, {{"fyzika015.bmp", {20, 168, 271, 183}}, {"fyzika016.jpg", {654, 48, 200, 197}},
               {"fyzika018.bmp", {360, 176, 75, 30}}, {"fyzika019.bmp", {30, 445, 273, 110}},
               {"fyzika020.bmp", {328, 418, 273, 137}}, {"fyzika021.jpg", {616, 410, 238, 200}}}},
        {503, {{"fyzika006.jpg", {600, 56, 254, 335}}}},
        {504, {{"fyzika007.bmp", {432, 160, 408, 175}}, {"fyzika008.bmp", {32, 408, 408, 157}}}},
        {505, {{"fyzika009.bmp", {152, 232, 409, 225}}}},
        {506, {{"fyzika010.bmp", {568, 96, 272, 314}}, {"fyzika011.bmp", {32, 320, 210, 267}}}},
        {507, {{"fyzika012.bmp", {32, 136, 217, 251}}, {"fyzika013.bmp", {40, 384, 185, 212}},
               {"fyzika014.bmp", {592, 384, 248, 209}}}},
        {508, {}},
    };
    testing::ProgramFixture f;
    for (const auto& expected : pages) {
        const Page& page = f.program.page(expected.page);
        testing::expectPictureLoads(page, expected.loads);
        for (const PictureLoad& load : page.loads()) {
            if (const Image* image = page.imageNamed(load.image)) {
                EXPECT_FALSE(image->autoSize) << load.path.toStdString();
            }
        }
    }
}

// The texts are set to fit the places they are given (a glyph's antialiased
// edge may stray by a pixel).
TEST(Physics, TextPicturesFitTheirPlaces)
{
    testing::ProgramFixture f;
    testing::TextFit fit;
    for (int number = 501; number <= 508; ++number)
        testing::checkTextPicturesFit(f.program.page(number), fit);
    EXPECT_EQ(fit.overflows, std::vector<std::string>{});
    EXPECT_EQ(fit.textPictures, 4 + 4 + 1 + 3 + 2 + 2 + 3 + 2);
}

// Without its pictures a window still opens, switches and closes.
TEST(Physics, MissingPicturesLeaveTheWindowsWorking)
{
    QTemporaryDir empty;
    testing::ProgramFixture f(empty.path());
    for (const PictureLoad& load : f.program.page(505).loads())
        EXPECT_EQ(f.program.page(505).imageNamed(load.image)->picture(), nullptr);
    f.program.show(108);
    f.program.show(505);
    f.press(505, {69, 170}, MouseButton::Right);
    EXPECT_EQ(f.stack(), (Stack{502, 108, 0}));
    f.click(502, bottomClose);
    EXPECT_EQ(f.stack(), (Stack{108, 0}));
}

} // namespace
} // namespace veloran
