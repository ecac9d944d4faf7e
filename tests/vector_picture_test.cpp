/*
 * Records figures, bitmaps and text in a picture, paints it on a transparent canvas and examines
 * the pixels. Alpha carries the evidence: any nonzero value is ink, and a value between the
 * extremes reveals a smoothed edge. The painted area is then compared with inkBox(), which answers
 * in the picture's own coordinates for a range of records.
 */
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

#include "drawing/vector_picture.h"

using namespace veloran;

namespace {

const QColor red(255, 0, 0);

QImage render(const VectorPicture& picture, QPoint at = {}, QSize canvas = {40, 30})
{
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.draw(painter, at);
    return image;
}

int countPixels(const QImage& image, const std::function<bool(QRgb)>& test)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// The colours used here are opaque, so partial alpha can only come from antialiasing.
bool partial(QRgb pixel) { return qAlpha(pixel) > 0 && qAlpha(pixel) < 255; }

} // namespace

TEST(VectorPicture, FillsExactlyItsRecordsAndLeavesTheRestTransparent)
{
    VectorPicture picture(QSize(20, 20));
    picture.rectangle(QRectF(2, 3, 4, 5), Paint{.pen = std::nullopt, .brush = red});
    const QImage image = render(picture, QPoint(10, 1));
    // With no pen there is no outline to widen the figure: 4 x 5 = 20 pixels. Drawn at (10, 1), it
    // covers x 12 to 15 and y 4 to 8, so the next two checks hit opposite corners and the third
    // lies one column outside.
    EXPECT_EQ(countPixels(image, [](QRgb p) { return qAlpha(p) != 0; }), 20);
    EXPECT_EQ(image.pixel(12, 4), red.rgba());
    EXPECT_EQ(image.pixel(15, 8), red.rgba());
    EXPECT_EQ(qAlpha(image.pixel(16, 8)), 0);
    EXPECT_EQ(picture.inkBox(0, 1), QRect(2, 3, 4, 5));
}

// Every kind of record paints inside its geometry, and the ink box follows
// the picture wherever it is drawn.
TEST(VectorPicture, EveryRecordKindPaintsWhereItSays)
{
    QImage dot(3, 2, QImage::Format_ARGB32);
    dot.fill(red);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(14);
    // The bounds are in picture coordinates. Stroked figures get about a pixel of room for the
    // pen, while the ellipse without a pen and the bitmap get exactly their own box.
    const struct {
        const char* name;
        std::function<void(VectorPicture&)> add;
        QRect within;
    } cases[] = {
        {"line", [](VectorPicture& p) { p.line({1, 1}, {10, 1}); }, QRect(0, 0, 12, 3)},
        {"polyline", [](VectorPicture& p) { p.polyline(QPolygonF({{2, 2}, {8, 2}, {8, 9}})); }, QRect(1, 1, 9, 10)},
        {"polygon", [](VectorPicture& p) { p.polygon(QPolygonF({{2, 2}, {12, 2}, {7, 12}}), Paint{.brush = red}); }, QRect(1, 1, 13, 13)},
        {"ellipse", [](VectorPicture& p) { p.ellipse(QRectF(4, 4, 10, 6), Paint{.pen = std::nullopt, .brush = red}); }, QRect(4, 4, 10, 6)},
        {"arc", [](VectorPicture& p) { p.arc(QRectF(4, 4, 12, 12), 0, 90); }, QRect(9, 3, 9, 8)},
        {"bitmap", [&](VectorPicture& p) { p.bitmap({5, 6}, dot); }, QRect(5, 6, 3, 2)},
        {"text", [&](VectorPicture& p) { p.text({3, 15}, QStringLiteral("Řež"), font, Qt::black); }, QRect(3, 0, 26, 19)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VectorPicture picture(QSize(30, 20));
        c.add(picture);
        const QRect ink = picture.inkBox(0, picture.records().size());
        ASSERT_FALSE(ink.isNull());
        EXPECT_TRUE(c.within.contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();

        // The canvas holds the 30 x 20 picture shifted by (7, 4) with room to spare, so its edges
        // cut off no ink.
        const QImage image = render(picture, QPoint(7, 4), QSize(50, 40));
        // Starts inside out, so the first painted pixel sets all four sides. If nothing were
        // painted, the box could not match the ink.
        int left = 50, top = 40, right = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y))) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        EXPECT_EQ(QRect(QPoint(left, top), QPoint(right, bottom)), ink.translated(7, 4));
    }
}

TEST(VectorPicture, FiguresAreHardEdgedUnlessAskedAndTextIsAlwaysSmooth)
{
    VectorPicture figures(QSize(30, 30));
    figures.line({1, 1}, {25, 17}, Stroke{red, 1}).ellipse(QRectF(5, 5, 17, 11), Paint{.brush = red});
    EXPECT_EQ(countPixels(render(figures), partial), 0);
    // The setting also governs figures recorded before it, as the same picture now renders smooth.
    figures.setAntialiased(true);
    EXPECT_GT(countPixels(render(figures), partial), 0);

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(14);
    // Antialiasing is not switched on for this picture, yet its glyphs must have soft edges.
    VectorPicture text(QSize(30, 20));
    text.text({2, 14}, QStringLiteral("ováž"), font, Qt::black);
    EXPECT_GT(countPixels(render(text), partial), 0);
}

TEST(VectorPicture, NothingToPaintHasNoInk)
{
    VectorPicture picture;
    EXPECT_TRUE(picture.isEmpty());
    picture.rectangle(QRectF(1, 1, 5, 5), Paint{.pen = std::nullopt, .brush = std::nullopt});
    picture.text({0, 10}, QString(), QFont(), Qt::black);
    picture.bitmap({0, 0}, QImage());
    // Of the three calls just one leaves a record, and even that one has no ink.
    EXPECT_EQ(picture.records().size(), 1u);
    EXPECT_TRUE(picture.inkBox(0, 1).isNull());
    // A range wholly past the last record gives a null box.
    EXPECT_TRUE(picture.inkBox(5, 9).isNull());
}
