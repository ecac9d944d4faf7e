/*
 * Paints shapes, labels and a whole page onto small in-memory images and checks the pixels read
 * back. Shape tests build a Shape with rectangle(), adjust it, and send it with a canvas through
 * draw(); two of them compare the result with the same figure painted by QPainter's own AND raster
 * op. Label tests share a fixture whose page must be looked into through elements() before a label
 * is painted, because that call measures the labels. The last tests paint nothing and break
 * captions into lines, at widths mostly taken from the font's metrics.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "app/page.h"
#include "drawing/colors.h"
#include "drawing/fonts.h"
#include "drawing/label_layout.h"
#include "drawing/page_painter.h"
#include "pages/builders.h"

namespace veloran {
namespace {

QImage canvas(QSize size, QColor fill = Qt::white)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// The image comes in by value, and QPainter detaches it from shared data before painting. A
// caller's own image therefore keeps its old pixels and can still be compared with the result.
QImage draw(const Shape& shape, QImage image)
{
    QPainter painter(&image);
    paintShape(painter, shape);
    return image;
}

// An empty outline sets penClear, and the pen then holds black as a mere filler. The box is stored
// unchanged, so any inset for the pen width is left to paintShape.
Shape rectangle(QRect box, QColor fill, std::optional<QColor> outline, int penWidth = 1)
{
    Shape s;
    s.box = box;
    s.brush = fill;
    s.penClear = !outline;
    s.pen = outline.value_or(Qt::black);
    s.penWidth = penWidth;
    return s;
}

// The box spans columns 2 to 11 and rows 3 to 10. Without a pen the fill is expected to end at
// column 10 and row 9, one short of the box on the right and at the bottom.
TEST(ShapeDrawing, WithoutPenTheLastColumnAndRowStayUndrawn)
{
    const QImage image = draw(rectangle({2, 3, 10, 8}, Qt::red, std::nullopt), canvas({20, 20}));
    EXPECT_EQ(image.pixelColor(2, 3), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(10, 9), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(11, 5), QColor(Qt::white)) << "last column";
    EXPECT_EQ(image.pixelColor(5, 10), QColor(Qt::white)) << "last row";
    EXPECT_EQ(image.pixelColor(1, 5), QColor(Qt::white));
}

// In the same box the outline claims column 11 and row 10, which stay bare without a pen. The
// points in column 12 and row 11 check that it does not spill outside.
TEST(ShapeDrawing, OnePixelPenOutlinesTheWholeBoxAroundTheFill)
{
    const QImage image = draw(rectangle({2, 3, 10, 8}, Qt::green, QColor(Qt::blue)), canvas({20, 20}));
    for (QPoint edge : {QPoint(2, 3), QPoint(11, 3), QPoint(2, 10), QPoint(11, 10), QPoint(6, 3), QPoint(11, 6)})
        EXPECT_EQ(image.pixelColor(edge), QColor(Qt::blue)) << edge.x() << "," << edge.y();
    EXPECT_EQ(image.pixelColor(6, 6), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(12, 6), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(6, 11), QColor(Qt::white));
}

// The outline worked out by channel: 0x12 & 0xAC is 0x00, 0x34 & 0xA8 is 0x20 and 0x56 & 0x99 is
// 0x10, so #123456 becomes #002010. A white source has all its bits set, so its AND changes
// nothing.
TEST(ShapeDrawing, MaskModeAndsFillAndOutlineWithWhatIsBelow)
{
    QImage below = canvas({20, 20}, QColor(0x12, 0x34, 0x56));
    below.setPixelColor(6, 6, QColor(0xFF, 0xFF, 0xFF));
    Shape frame = rectangle({2, 2, 10, 10}, Qt::white, colors::border);
    frame.mask = true;
    const QImage image = draw(frame, below);
    // White fill leaves the picture unchanged inside.
    EXPECT_EQ(image.pixelColor(5, 5), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(image.pixelColor(6, 6), QColor(0xFF, 0xFF, 0xFF));
    // The outline darkens it: channel-wise AND with #ACA899.
    EXPECT_EQ(image.pixelColor(2, 5), QColor(0x12 & 0xAC, 0x34 & 0xA8, 0x56 & 0x99));

    // Without an outline the fill itself does the work. White ground takes on the fill colour,
    // while a text pixel #131516 keeps only the bits it shares with #FFCECE and becomes #130406.
    Shape link = rectangle({0, 0, 20, 16}, colors::activeLink, std::nullopt);
    link.mask = true;
    QImage text = canvas({20, 20});
    text.setPixelColor(4, 4, colors::bodyText);
    const QImage highlighted = draw(link, text);
    EXPECT_EQ(highlighted.pixelColor(1, 1), colors::activeLink) << "white ground turns pink";
    EXPECT_EQ(highlighted.pixelColor(4, 4), QColor(0x13 & 0xFF, 0x15 & 0xCE, 0x16 & 0xCE)) << "dark text stays dark";
}

// A white mask is drawn as its outline alone; whatever its figure, the
// pixels inside stay exactly those below, and the outline still darkens them.
TEST(ShapeDrawing, WhiteMaskOfEveryFigureLeavesItsInsideAsItWas)
{
    // One list of points serves all three figures: the inside points lie well within the circle
    // too, and (20,0) is both on the rectangles' straight top edge and where the circle touches
    // its box.
    for (ShapeType type : {ShapeType::Rectangle, ShapeType::RoundRect, ShapeType::Circle}) {
        QImage below = canvas({40, 40}, QColor(0x12, 0x34, 0x56));
        for (int i = 0; i < 40; ++i)
            below.setPixelColor(i, i, QColor(0xF0, 0xE0, 0xD0));
        Shape frame = rectangle({0, 0, 40, 40}, Qt::white, colors::border);
        frame.type = type;
        frame.mask = true;
        const QImage image = draw(frame, below);
        for (QPoint inside : {QPoint(20, 20), QPoint(12, 20), QPoint(20, 27), QPoint(15, 15)})
            EXPECT_EQ(image.pixelColor(inside), below.pixelColor(inside)) << int(type) << " at " << inside.x() << "," << inside.y();
        EXPECT_EQ(image.pixelColor(20, 0), QColor(0x12 & 0xAC, 0x34 & 0xA8, 0x56 & 0x99)) << int(type) << " top edge";

        // On a screen of two device pixels to one, the outline stays one device pixel thin.
        QImage sharp = canvas({80, 80}, QColor(0x12, 0x34, 0x56));
        // With a ratio of 2 the painter sees 40 by 40 units, so the same frame fills the 80-pixel
        // image. pixelColor still counts device pixels: (40,0) is the point (20,0) from above, and
        // row 1 is the second half of the same unit.
        sharp.setDevicePixelRatio(2);
        const QImage drawn = draw(frame, sharp);
        EXPECT_EQ(drawn.pixelColor(40, 0), QColor(0x12 & 0xAC, 0x34 & 0xA8, 0x56 & 0x99)) << int(type) << " sharp top edge";
        EXPECT_EQ(drawn.pixelColor(40, 1), QColor(0x12, 0x34, 0x56)) << int(type) << " sharp, below the edge";
    }
}

// Masks are ANDed in directly where they can be, without Qt's slow raster
// op: the pixels must be those the raster op gives, whatever the format of
// the image, the translation and the clip.
TEST(ShapeDrawing, MasksAndExactlyAsQtsRasterOpDoes)
{
    Shape highlight = rectangle({5, 6, 40, 30}, colors::activeLink, std::nullopt);
    highlight.mask = true;
    Shape frame = rectangle({5, 6, 40, 30}, Qt::white, colors::border);
    frame.mask = true;
    // qRgb makes opaque pixels, so both formats start from the same colours. In the second one the
    // alpha byte counts in the comparison as well, so the AND must leave it at full.
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage below(60, 50, format);
        for (int y = 0; y < below.height(); ++y)
            for (int x = 0; x < below.width(); ++x)
                below.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, x * y % 256));
        for (const Shape* mask : {&highlight, &frame}) {
            QImage ours = below.copy();
            QImage qts = below.copy();
            for (QImage* image : {&ours, &qts}) {
                QPainter painter(image);
                painter.translate(3, 4);
                // The clip is set after the translation and moves with it, covering device columns
                // 3 to 32 and rows 4 to 28. The mask would reach from (8,10) to (47,39), so its
                // right and bottom parts are cut off.
                painter.setClipRect(0, 0, 30, 25);
                if (image == &ours) {
                    paintShape(painter, *mask);
                    continue;
                }
                painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
                if (mask->penClear) {
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(mask->brush);
                    // Without a pen this fills exactly 39 by 29 pixels, which is the 40 by 30 box
                    // less its last column and row.
                    painter.drawRect(QRect(5, 6, 39, 29));
                } else {
                    // A pen of width 0 is one device pixel wide at any scale. It also draws along
                    // the far edges, so the same 39 by 29 figure now covers the outline of the
                    // full 40 by 30 box.
                    painter.setPen(QPen(mask->pen, 0));
                    painter.setBrush(Qt::NoBrush);
                    painter.drawRect(QRect(5, 6, 39, 29));
                }
            }
            EXPECT_EQ(ours, qts) << "format " << format << (mask->penClear ? ", highlight" : ", frame");
        }
    }
}

// The outline of a white mask of any figure is ANDed in at the pixels Qt's
// stroke covers, found once per figure and size; they must be the very
// pixels, wherever the figure stands and whatever its size.
TEST(ShapeDrawing, MaskOutlinesOfEveryFigureCoverWhatQtsStrokeCovers)
{
    QImage below(300, 220, QImage::Format_RGB32);
    for (int y = 0; y < below.height(); ++y)
        for (int x = 0; x < below.width(); ++x)
            below.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, x * y % 256));
    for (int i = 0; i < 60; ++i) {
        // Sizes repeat at other places, so found pixels are used again too.
        const QRect box(i * 7 % 40 - 5, i * 11 % 30 - 5, 20 + i % 20 * 11, 15 + i % 15 * 12);
        // The parity of i picks the figure and every fifth case takes the thick pen; as 5 is odd,
        // the thick pen meets both figures. Boxes can begin 5 pixels left of or above the origin,
        // where the clip cuts them.
        Shape frame = rectangle(box, Qt::white, colors::border, i % 5 == 4 ? 3 : 1);
        frame.type = i % 2 ? ShapeType::RoundRect : ShapeType::Circle;
        frame.mask = true;
        QImage ours = below.copy();
        QImage qts = below.copy();
        for (QImage* image : {&ours, &qts}) {
            QPainter painter(image);
            painter.translate(i % 3, i % 4);
            painter.setClipRect(0, 0, 280, 200);
            if (image == &ours) {
                paintShape(painter, frame);
                continue;
            }
            painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            QPen pen(colors::border, frame.penWidth <= 1 ? 0 : frame.penWidth);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            const int pw = frame.penWidth;
            // The stroke is centred on the figure's edge, so the figure moves in by half a pen.
            // Case 4 has a 64 by 63 box at (23,9) and a pen of 3: the figure is 62 by 61 at
            // (24,10), the circle takes the shorter side, 61, and the ellipse is drawn 60 by 60.
            QRect figure(box.x() + pw / 2, box.y() + pw / 2, box.width() - pw + 1, box.height() - pw + 1);
            if (frame.type == ShapeType::Circle) {
                const int side = std::min(figure.width(), figure.height());
                figure = QRect(figure.x() + (figure.width() - side) / 2, figure.y() + (figure.height() - side) / 2, side, side);
                painter.drawEllipse(figure.adjusted(0, 0, -1, -1));
            } else {
                // The division is done on integers before the result becomes a qreal. Case 1, 31
                // by 27 with a pen of 1, gets a radius of 6 and not 6.75.
                const qreal radius = std::min(figure.width(), figure.height()) / 4;
                painter.drawRoundedRect(figure.adjusted(0, 0, -1, -1), radius, radius);
            }
        }
        EXPECT_EQ(ours, qts) << "case " << i << ": " << (i % 2 ? "round rectangle " : "circle ") << box.x() << ","
                             << box.y() << " " << box.width() << "x" << box.height();
    }
}

// With the inset used in the test above, the pen's centre line runs from 8 to 112 and the stroke
// reaches 8.5 to either side. That puts the band at about 0 to 16 and 104 to 120, with the fill
// between. The corner (2,2) is some 82 pixels from the centre, well beyond the outer radius of
// about 60.
TEST(ShapeDrawing, SeventeenPixelPenDrawsARingInsideTheBox)
{
    Shape ring = rectangle({0, 0, 121, 121}, Qt::white, colors::band, 17);
    ring.type = ShapeType::Circle;
    const QImage image = draw(ring, canvas({130, 130}, Qt::black));
    EXPECT_EQ(image.pixelColor(60, 60), QColor(Qt::white)) << "fill in the middle";
    EXPECT_EQ(image.pixelColor(3, 60), colors::band) << "ring at the left edge";
    EXPECT_EQ(image.pixelColor(117, 60), colors::band) << "ring at the right edge";
    EXPECT_EQ(image.pixelColor(60, 14), colors::band) << "ring 14 px in from the top";
    EXPECT_EQ(image.pixelColor(60, 24), QColor(Qt::white)) << "inside the ring";
    EXPECT_EQ(image.pixelColor(125, 60), QColor(Qt::black)) << "nothing outside the box";
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::black)) << "corner outside the circle";
}

// The shorter side of 40 gives a radius of 10, so the corner's arc is centred on (10,10). The
// pixel (2,2) is about 11 away from there and stays white.
TEST(ShapeDrawing, RoundRectCornersAreRoundedByAQuarterOfTheShorterSide)
{
    Shape panel = rectangle({0, 0, 80, 40}, Qt::red, std::nullopt);
    panel.type = ShapeType::RoundRect;
    const QImage image = draw(panel, canvas({90, 50}));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white)) << "a corner radius of 10 leaves (2,2) outside";
    EXPECT_EQ(image.pixelColor(40, 0), QColor(Qt::red)) << "straight top edge";
    EXPECT_EQ(image.pixelColor(0, 20), QColor(Qt::red)) << "straight left edge";
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::red));
}

class LabelDrawing : public ::testing::Test {
protected:
    LabelDrawing() : page(104, nullptr) {}

    // Labels are measured when their page is first looked into.
    Label& measured(Label& label)
    {
        // The result is not used: the call is made for its effect, which is to measure the labels
        // added so far.
        page.elements();
        return label;
    }

    // Paints the given label alone on a fresh canvas, so other labels at the same place do not
    // show. The canvas colour is separate from the page's ground passed to paintLabel.
    QImage render(Label& label, QColor ground)
    {
        QImage image = canvas({80, 30}, ground);
        QPainter painter(&image);
        paintLabel(painter, measured(label), page.font, colors::ground(page.kind()));
        return image;
    }

    // Counts exact matches, so pixels that smoothing has blended with the ground are left out.
    // Tests therefore ask for a modest minimum and not for a full count.
    static int count(const QImage& image, QColor colour)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour;
        return n;
    }

    Page page;
};

TEST_F(LabelDrawing, DisabledWhiteTextOnBlackIsEngravedInHighlightAndShadow)
{
    Label& glyph = text(page, {.at = {5, 5}, .caption = QStringLiteral("Abc"), .font = arialBlack(-13, colors::white),
                               .enabled = false});
    const QImage image = render(glyph, Qt::black);
    EXPECT_GT(count(image, colors::buttonShadow), 10);
    EXPECT_GT(count(image, colors::buttonHighlight), 3);

    // The same text enabled is the control case: with no shadow pixel here, those counted above
    // come from the disabled state and not from smoothing.
    Label& enabled = text(page, {.at = {5, 5}, .caption = QStringLiteral("Abc"), .font = arialBlack(-13, colors::white)});
    EXPECT_EQ(count(render(enabled, Qt::black), colors::buttonShadow), 0);
}

TEST_F(LabelDrawing, OpaqueLabelFillsItsBoxTransparentOneDoesNot)
{
    Label& opaque = text(page, {.at = {0, 0}, .caption = QStringLiteral(" "), .font = arial(-13),
                                .background = colors::glossary});
    EXPECT_EQ(render(opaque, Qt::white).pixelColor(1, 1), colors::glossary);
    Label& clear = text(page, {.at = {0, 0}, .caption = QStringLiteral(" "), .font = arial(-13)});
    EXPECT_EQ(render(clear, Qt::blue).pixelColor(1, 1), QColor(Qt::blue));
}

TEST_F(LabelDrawing, AutoSizeMeasuresTheTextAndRightAlignedLabelsGrowToTheLeft)
{
    Label& right = measured(text(page, {.at = {200, 10}, .caption = QStringLiteral("ab"), .font = arial(-15),
                                             .size = {40, 17}, .alignment = Alignment::Right}));
    const int rightEdge = 200 + 40;
    // Auto-size measured the caption, keeping the right edge of the stored box.
    EXPECT_EQ(right.box.x() + right.box.width(), rightEdge);
    const int narrow = right.box.width();
    // No call to elements() follows, so setCaption itself has to measure again and move x to keep
    // the right edge at 240.
    page.setCaption(right, QStringLiteral("a much longer caption"));
    EXPECT_GT(right.box.width(), narrow);
    EXPECT_EQ(right.box.x() + right.box.width(), rightEdge);

    Label& empty = measured(text(page, {.at = {0, 0}, .caption = QString(), .font = arial(-15)}));
    EXPECT_GT(empty.box.width(), 0) << "an empty caption is measured as one space";
    EXPECT_LT(empty.box.width(), 10);
}

// Building a page measures no text; the first look into the page measures
// every label, including those inside a scroll box, before anyone reads them.
TEST_F(LabelDrawing, LabelsAreMeasuredWhenThePageIsFirstLookedInto)
{
    Label& plain = text(page, {.at = {10, 10}, .caption = QStringLiteral("abc"), .font = arial(-15)});
    ScrollBox& box = page.add(std::make_unique<ScrollBox>());
    auto inner = std::make_unique<Label>();
    inner->setCaptionRaw(QStringLiteral("první řádek\ndruhý řádek"));
    Label& nested = page.addChild(box, std::move(inner));
    // These two checks must stand before the first call to elements(), which lays the labels out.
    EXPECT_FALSE(plain.laidOut);
    EXPECT_FALSE(nested.laidOut);

    const QFontMetrics metrics(fonts::toQFont(arial(-15)));
    ASSERT_FALSE(page.elements().empty());
    EXPECT_TRUE(plain.laidOut);
    EXPECT_EQ(plain.box.width(), metrics.horizontalAdvance(QStringLiteral("abc")));
    EXPECT_EQ(plain.lines, std::vector<QString>{QStringLiteral("abc")});
    EXPECT_EQ(nested.lines.size(), 2u);
    EXPECT_EQ(nested.box.height(), 2 * nested.lineHeight);
}

// A page leaves out what would only paint its ground again: panels and label
// backgrounds of the ground's colour where nothing lies below them yet, and
// it draws masks over the bare ground in plain colours. None of it may
// change a pixel against painting every element in full.
TEST_F(LabelDrawing, LeavingOutWhatOnlyRepaintsTheGroundChangesNoPixel)
{
    const QColor ground = colors::ground(page.kind());
    // The blue panel comes first so that later ground-coloured elements have something to cover.
    // The next panel overlaps its lower right part and must really be painted there, while the two
    // panels starting at column 130 lie on bare ground, where their fill makes no difference but
    // their outline does.
    shape(page, {.box = {10, 10, 60, 40}, .fill = colors::logoBlue});
    shape(page, {.box = {40, 20, 80, 60}, .fill = ground, .outline = colors::border});
    shape(page, {.box = {130, 10, 50, 50}, .fill = ground, .outline = colors::border});
    shape(page, {.box = {130, 70, 50, 30}, .type = ShapeType::RoundRect, .fill = ground, .outline = colors::border});
    shape(page, {.box = {20, 30, 30, 30}, .fill = ground, .outline = std::nullopt});
    shape(page, {.box = {5, 5, 70, 30}, .type = ShapeType::RoundRect, .outline = colors::border, .mask = true});
    shape(page, {.box = {190, 10, 40, 40}, .type = ShapeType::Circle, .fill = colors::glossary, .outline = colors::border,
                 .mask = true});
    shape(page, {.box = {20, 15, 30, 10}, .fill = colors::activeLink, .outline = std::nullopt, .mask = true});
    shape(page, {.box = {135, 40, 30, 10}, .fill = colors::activeLink, .outline = std::nullopt, .mask = true});
    text(page, {.at = {45, 30}, .caption = QStringLiteral("Cívka"), .font = arial(-13), .background = ground});
    text(page, {.at = {135, 20}, .caption = QStringLiteral("Membrána"), .font = arial(-13), .background = ground});
    text(page, {.at = {190, 60}, .caption = QStringLiteral("Magnet"), .font = arial(-13), .background = colors::boxFill});

    // Starting from black shows whether paintPage lays the ground itself, as a spot it missed
    // would stay black. The reference image starts from the ground colour because its loop paints
    // elements alone.
    QImage leftOut = canvas(page.clientSize(), Qt::black);
    {
        QPainter painter(&leftOut);
        paintPage(painter, page);
    }
    QImage full = canvas(page.clientSize(), ground);
    {
        QPainter painter(&full);
        for (const auto& element : page.elements()) {
            if (element->kind() == Element::Kind::Shape)
                paintShape(painter, static_cast<const Shape&>(*element));
            else if (element->kind() == Element::Kind::Label)
                paintLabel(painter, static_cast<const Label&>(*element), page.font, ground);
        }
    }
    EXPECT_EQ(leftOut, full);
}

TEST(LabelLayout, DoubledAmpersandShowsOneAndWordWrapBreaksAtSpaces)
{
    EXPECT_EQ(displayText(QStringLiteral("ZÁZNAM && SNÍMANÍ (A)*")), QStringLiteral("ZÁZNAM & SNÍMANÍ (A)*"));
    const QFontMetrics metrics(fonts::toQFont(arial(-15)));
    // The width is that of the first two words plus one pixel of slack, so a third word cannot
    // fit. The space at the break belongs to neither line.
    const auto lines = breakLines(QStringLiteral("jedna dva tři čtyři"), metrics,
                                  metrics.horizontalAdvance(QStringLiteral("jedna dva")) + 1);
    EXPECT_EQ(lines, (std::vector<QString>{QStringLiteral("jedna dva"), QStringLiteral("tři čtyři")}));
    const auto unbroken = breakLines(QStringLiteral("nerozdělitelné"), metrics, 5);
    EXPECT_EQ(unbroken.size(), 1u) << "a single long word stays whole";
}

TEST(LabelLayout, WordsThatBelongTogetherGoToTheNextLineTogether)
{
    const QFontMetrics metrics(fonts::toQFont(arial(-15)));
    struct Case {
        const char* text;
        const char* fits;  // the widest first line allowed
        const char* lines;  // as broken, joined by "|"
    };
    // A row reads: at a width where `fits` just fits, `text` must break as in `lines`. In the
    // first row "dochází u" would fit, but the single letter "u" moves down to join "něj", and "k"
    // likewise goes down with "polarizaci".
    const Case cases[] = {
        {"dochází u něj k polarizaci", "dochází u", "dochází|u něj|k polarizaci"},
        {"CÍVKY a KONDENZÁTORU", "CÍVKY a", "CÍVKY|a KONDENZÁTORU"},
        {"V poli i bez pole", "V poli i", "V poli|i bez|pole"},
        // Only single letters glue: a two-letter word may end a line.
        {"jde na poměr", "jde na", "jde na|poměr"},
        // A definition stays whole, up to its semicolon.
        {"NÁPOVĚDA: LED = Light Emitting Diode", "NÁPOVĚDA: LED = Light", "NÁPOVĚDA:|LED = Light Emitting Diode"},
        {"termínů R = RECORDABLE; RW = REWRITABLE;", "termínů R = RECORDABLE; RW =",
         "termínů R = RECORDABLE;|RW = REWRITABLE;"},
        // What a sign stands for runs to three words at most.
        {"X = jedna dvě tři čtyři pět", "X = jedna dvě tři", "X = jedna dvě tři|čtyři pět"},
    };
    for (const Case& c : cases) {
        const auto lines = breakLines(QString::fromUtf8(c.text), metrics,
                                      metrics.horizontalAdvance(QString::fromUtf8(c.fits)) + 1);
        const QStringList broken(lines.begin(), lines.end());
        EXPECT_EQ(broken.join(QLatin1Char('|')).toStdString(), c.lines);
    }
}

} // namespace
} // namespace veloran
