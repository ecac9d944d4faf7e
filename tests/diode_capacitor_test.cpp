#include <gtest/gtest.h>

#include <QPainter>

#include "app/hit_test.h"
#include "drawing/colors.h"
#include "drawing/page_painter.h"
#include "support/page_links.h"
#include "support/picture_load_check.h"
#include "support/program_fixture.h"
#include "support/text_fit.h"

namespace veloran {
namespace {

using Stack = std::vector<int>;

const QPoint topClose{840, 10}, bottomClose{860, 620};
const QPoint diodesEntry{40, 40};  // "DIODY" in the path of a diode kind
const QPoint ownKind{130, 40};     // the kind's own entry beside it
const QPoint foto{40, 345}, led{60, 405}, laser{60, 457};
const QPoint ledLink{212, 153};  // "LED diody" on the laser window
const QPoint firstAnswer{200, 437};  // on the question about a biased diode

// The tree names Zener diodes and varicaps without windows of their own:
// box and caption take no click, no press and show no hand.
TEST(DiodeWindows, ZenerDiodesAndVaricapsReactToNothing)
{
    testing::ProgramFixture f;
    f.program.show(101);
    f.program.show(510);
    for (int y : {505, 561}) {
        for (QPoint at : {QPoint(19, y + 8), QPoint(60, y + 8), QPoint(90, y + 2)}) {
            SCOPED_TRACE(QStringLiteral("%1,%2").arg(at.x()).arg(at.y()).toStdString());
            EXPECT_EQ(cursorAt(f.program.page(510).elements(), at), Cursor::Arrow);
            for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
                f.click(510, at, button);
            EXPECT_EQ(f.stack(), (Stack{510, 101, 0}));
        }
    }
}

// Through the family and back out: whatever opened the diodes, a content
// page or a question page, is on top again after "×", and no diode window
// stays open behind it.
TEST(DiodeWindows, RoadThroughTheFamilyClosesBackToTheOpener)
{
    for (bool fromQuestion : {false, true}) {
        SCOPED_TRACE(fromQuestion ? "question page" : "content page");
        testing::ProgramFixture f;
        const int opener = fromQuestion ? 813 : 50;
        f.program.show(opener);
        if (fromQuestion)
            f.press(opener, firstAnswer, MouseButton::Right);
        else
            f.program.show(510);
        ASSERT_EQ(f.stack(), (Stack{510, opener, 0}));
        f.click(510, laser);
        EXPECT_EQ(f.stack(), (Stack{512, opener, 0}));
        f.press(512, ledLink);
        EXPECT_EQ(f.stack(), (Stack{511, opener, 0}));
        f.click(511, diodesEntry);
        EXPECT_EQ(f.stack(), (Stack{510, opener, 0}));
        f.click(510, topClose);
        EXPECT_EQ(f.stack(), (Stack{opener, 0}));
        for (int window : {510, 511, 512, 513})
            EXPECT_FALSE(f.program.page(window).shown) << window;
    }
}

// Every link of the family switches: the window it leads to takes the
// calling one's place above the page that opened the first.
TEST(DiodeWindows, TreeAndParentEntriesSwitch)
{
    testing::ProgramFixture f;
    f.program.show(104);
    f.program.show(510);
    const struct {
        int page;
        QPoint at;
        int next;
    } steps[] = {
        {510, foto, 513}, {513, diodesEntry, 510}, {510, led, 511},
        {511, diodesEntry, 510}, {510, laser, 512}, {512, diodesEntry, 510},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.page);
        EXPECT_EQ(cursorAt(f.program.page(step.page).elements(), step.at), Cursor::Hand);
        f.click(step.page, step.at);
        EXPECT_EQ(f.stack(), (Stack{step.next, 104, 0}));
    }
    f.click(510, bottomClose);
    EXPECT_EQ(f.stack(), (Stack{104, 0}));
}

// The laser window's link to the LEDs switches on a press of any button,
// before the release.
TEST(DiodeWindows, LaserWindowsLinkActsOnEveryButton)
{
    for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        SCOPED_TRACE(int(button));
        testing::ProgramFixture f;
        f.program.show(203);
        f.program.show(512);
        const auto& elements = f.program.page(512).elements();
        EXPECT_EQ(cursorAt(elements, ledLink), Cursor::Hand);
        EXPECT_FALSE(tooltipElement(elements, ledLink)->hasTooltip());
        f.press(512, ledLink, button);
        EXPECT_EQ(f.stack(), (Stack{511, 203, 0}));
        f.click(511, topClose);
        EXPECT_EQ(f.stack(), (Stack{203, 0}));
    }
}

// A window's own entry is dead; both close buttons close it with one tooltip.
TEST(DiodeWindows, OwnEntriesAreDeadAndBothCloseButtonsClose)
{
    for (int number : {510, 511, 512, 513, 520}) {
        SCOPED_TRACE(number);
        testing::ProgramFixture f;
        f.program.show(101);
        f.program.show(number);
        f.click(number, number == 510 || number == 520 ? diodesEntry : ownKind);
        EXPECT_EQ(f.stack(), (Stack{number, 101, 0}));
        const auto& elements = f.program.page(number).elements();
        for (QPoint at : {topClose, bottomClose})
            EXPECT_EQ(tooltipElement(elements, at)->hint, QStringLiteral("> Konec fyzikálních pojmů"));
        f.click(number, number % 2 ? topClose : bottomClose);
        EXPECT_EQ(f.stack(), (Stack{101, 0}));
    }
}

// Glossary labels explain in a tooltip and do nothing when clicked.
TEST(DiodeWindows, GlossaryLabelsShowTheirTooltipAndDoNothing)
{
    const QString electron = QStringLiteral("> nosič záporného elementárního náboje");
    const QString electrode =
        QStringLiteral("> část vodiče, kterou se el. proud odvádí, nebo přivádí na rozhraní dvou prostředí");
    const testing::GlossaryLabelCase labels[] = {
        {510, {598, 316}, QStringLiteral("> prázdné místo s vlastnostmi kladného nosiče, na které může přejít elektron")},
        {510, {737, 333}, electron},
        {510, {318, 522}, electrode},
        {511, {210, 185}, electron},
        {512, {142, 234}, QStringLiteral("> zdroj úzkého svazku monochromatického světla")},
        {513, {467, 177}, electron},
        {520, {110, 105}, QStringLiteral("> nevodivé prostředí mezi deskami kondenzátoru")},
        {520, {265, 105}, electrode},
        {520, {358, 337}, QStringLiteral("> el. náboj, který se může volně pohybovat daným prostředím")},
    };
    testing::ProgramFixture f;
    f.program.show(101);
    testing::expectGlossaryLabelsOnlyExplain(f, labels);
}

// The yellow grounds over the circuit symbols only mark them.
TEST(DiodeWindows, SymbolHighlightsAreYellowAndInert)
{
    const struct {
        int page;
        QRect box;
    } symbols[] = {{510, {198, 116, 138, 47}}, {511, {416, 219, 135, 67}}, {520, {411, 139, 85, 41}}};
    testing::ProgramFixture f;
    for (const auto& symbol : symbols) {
        SCOPED_TRACE(symbol.page);
        f.program.show(symbol.page);
        const Page& page = f.program.page(symbol.page);
        const Shape* highlight = nullptr;
        for (const auto& e : page.elements())
            if (e->kind() == Element::Kind::Shape && e->box == symbol.box)
                highlight = static_cast<const Shape*>(e.get());
        ASSERT_NE(highlight, nullptr);
        EXPECT_EQ(highlight->brush, colors::yellow);
        EXPECT_TRUE(highlight->mask);
        EXPECT_TRUE(highlight->penClear);
        const QPoint inside = symbol.box.center();
        EXPECT_EQ(cursorAt(page.elements(), inside), Cursor::Arrow);
        const Element* tip = tooltipElement(page.elements(), inside);
        EXPECT_TRUE(tip == nullptr || !tip->hasTooltip());
        for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
            f.click(symbol.page, inside, button);
        EXPECT_EQ(f.stack(), (Stack{symbol.page, 0}));
        f.program.close(f.program.page(symbol.page));
    }
}

// Only the diodes' parent has a main panel with its level band, and they
// start further right, beside the tree.
TEST(DiodeWindows, OnlyTheParentHasALevelBand)
{
    testing::ProgramFixture f;
    for (int number : {510, 511, 512, 513, 520}) {
        SCOPED_TRACE(number);
        int bands = 0;
        for (const auto& e : f.program.page(number).elements()) {
            if (e->kind() == Element::Kind::Shape && static_cast<const Shape&>(*e).brush == colors::titleStrip) {
                ++bands;
                EXPECT_EQ(e->box, QRect(192, 263, 663, 17));
            }
        }
        EXPECT_EQ(bands, number == 510 ? 1 : 0);
    }
    bool frame = false, gear = false;
    for (const auto& e : f.program.page(510).elements()) {
        frame = frame || (e->kind() == Element::Kind::Shape && e->box == QRect(168, 272, 686, 338));
        gear = gear || (e->kind() == Element::Kind::Image && e->box == QRect(158, 260, 34, 35));
    }
    EXPECT_TRUE(frame);
    EXPECT_TRUE(gear);
}

// Every picture file each window loads, in load order, into its place; no
// image sizes itself to its picture.
TEST(DiodeWindows, PicturesLoadInOrderIntoTheirPlaces)
{
    const struct {
        int page;
        testing::ExpectedLoads loads;
    } pages[] = {
        {510, {{"fyzika022.jpg", {556, 64, 290, 92}}, {"fyzika023.bmp", {203, 121, 128, 37}},
               {"fyzika024.bmp", {184, 291, 237, 188}}, {"fyzika025.bmp", {593, 412, 237, 188}}}},
        {511, {{"fyzika026.bmp", {421, 224, 125, 57}}, {"fyzika027.jpg", {686, 60, 168, 200}},
               {"fyzika028.jpg", {20, 268, 299, 197}}, {"fyzika029.jpg", {465, 341, 389, 269}}}},
        {512, {{"fyzika030.jpg", {554, 69, 300, 202}}, {"fyzika031.jpg", {20, 280, 229, 330}},
               {"fyzika032.jpg", {485, 383, 351, 226}}}},
        {513, {{"fyzika039.jpg", {736, 100, 118, 338}}, {"fyzika040.jpg", {20, 237, 360, 218}},
               {"fyzika041.jpg", {448, 350, 220, 260}}}},
        {520, {{"fyzika034.jpg", {658, 72, 196, 150}}, {"fyzika035.bmp", {20, 160, 269, 192}},
               {"fyzika036.bmp", {30, 445, 273, 110}}, {"fyzika037.bmp", {328, 418, 273, 137}},
               {"fyzika038.jpg", {616, 410, 238, 200}}, {"fyzika033.bmp", {416, 144, 75, 31}}}},
    };
    testing::ProgramFixture f;
    for (const auto& expected : pages) {
        const Page& page = f.program.page(expected.page);
        testing::expectPictureLoads(page, expected.loads);
        for (const PictureLoad& load : page.loads())
            if (const Image* image = page.imageNamed(load.image)) {
                EXPECT_FALSE(image->autoSize) << load.path.toStdString();
            }
    }
}

// The texts and formulas are set to fit the places they are given.
TEST(DiodeWindows, TextPicturesFitTheirPlaces)
{
    testing::ProgramFixture f;
    testing::TextFit fit;
    for (int number : {510, 511, 512, 513, 520})
        testing::checkTextPicturesFit(f.program.page(number), fit);
    EXPECT_EQ(fit.overflows, std::vector<std::string>{});
    EXPECT_EQ(fit.textPictures, 4 + 1 + 1 + 1 + 4);
}

// A white caption written over a photo reads only on a dark ground: behind
// its letters the photo must be dark, as it is at the coil's spiral.
TEST(DiodeWindows, WhiteCaptionsReadOnTheirPhotos)
{
    const struct {
        int page;
        QRect caption;  // where the white letters stand
    } captions[] = {{502, {641, 592, 125, 12}}, {520, {641, 422, 195, 12}}};
    testing::ProgramFixture f;
    for (const auto& c : captions) {
        SCOPED_TRACE(c.page);
        const Page& page = f.program.page(c.page);
        QImage image(page.clientSize(), QImage::Format_RGB32);
        QPainter painter(&image);
        paintPage(painter, page);
        painter.end();
        // Light pixels are the letters (with their smoothed edges); the rest
        // is the ground, which must fill most of the place and be dark.
        double ground = 0;
        int groundPixels = 0, letterPixels = 0;
        for (int y = c.caption.top(); y <= c.caption.bottom(); ++y)
            for (int x = c.caption.left(); x <= c.caption.right(); ++x) {
                const double lightness = image.pixelColor(x, y).lightnessF();
                if (lightness > 0.85) {
                    ++letterPixels;
                } else {
                    ground += lightness;
                    ++groundPixels;
                }
            }
        EXPECT_GT(letterPixels, 40) << "the caption's letters are drawn";
        ASSERT_GT(groundPixels, c.caption.width() * c.caption.height() / 2);
        EXPECT_LT(ground / groundPixels, 0.5);
    }
}

// Without their pictures the windows still open, switch and close.
TEST(DiodeWindows, MissingPicturesLeaveTheWindowsWorking)
{
    QTemporaryDir empty;
    testing::ProgramFixture f(empty.path());
    for (const PictureLoad& load : f.program.page(520).loads())
        EXPECT_EQ(f.program.page(520).imageNamed(load.image)->picture(), nullptr);
    f.program.show(105);
    f.program.show(512);
    f.press(512, ledLink, MouseButton::Middle);
    EXPECT_EQ(f.stack(), (Stack{511, 105, 0}));
    f.click(511, diodesEntry);
    EXPECT_EQ(f.stack(), (Stack{510, 105, 0}));
    f.click(510, bottomClose);
    EXPECT_EQ(f.stack(), (Stack{105, 0}));
}

} // namespace
} // namespace veloran
