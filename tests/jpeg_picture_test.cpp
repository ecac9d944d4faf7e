#include <QPainter>

#include <gtest/gtest.h>

#include "pictures/jpeg_decoder.h"
#include "pictures/jpeg_picture.h"
#include "support/picture_fixtures.h"

namespace veloran {
namespace {

// Draws the picture at (2, 2) on a magenta canvas, so pixels it leaves alone
// are easy to tell apart.
QImage drawn(const Picture& picture)
{
    QImage canvas(picture.size() + QSize(4, 4), QImage::Format_RGB32);
    canvas.fill(Qt::magenta);
    QPainter painter(&canvas);
    picture.draw(painter, {2, 2});
    painter.end();
    return canvas.copy(2, 2, picture.size().width(), picture.size().height());
}

void expectNear(QRgb actual, QRgb expected, int tolerance)
{
    EXPECT_NEAR(qRed(actual), qRed(expected), tolerance);
    EXPECT_NEAR(qGreen(actual), qGreen(expected), tolerance);
    EXPECT_NEAR(qBlue(actual), qBlue(expected), tolerance);
}

TEST(PictureJpeg, ColourFileDecodesOnFirstDraw)
{
    const QImage card = fixtures::testCard(64, 32);
    for (bool progressive : {false, true}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        const auto picture = JpegPicture::fromBytes(fixtures::encodeJpeg(card, 95, progressive));
        EXPECT_EQ(picture->size(), QSize(64, 32));
        EXPECT_EQ(picture->colors(), JpegColors::yCbCr);
        const QImage image = drawn(*picture);
        // Centres of the four bars, and three points of the grey ramp.
        for (QPoint point : {QPoint(8, 8), QPoint(24, 8), QPoint(40, 8), QPoint(56, 8), QPoint(4, 24), QPoint(32, 24), QPoint(60, 24)}) {
            SCOPED_TRACE(point.x());
            expectNear(image.pixel(point), card.pixel(point), 12);
        }
        // A second draw uses the kept pixels and gives the same picture.
        EXPECT_EQ(drawn(*picture), image);
    }
}

TEST(PictureJpeg, GrayFileComesOutGray)
{
    QImage ramp(32, 8, QImage::Format_Grayscale8);
    for (int y = 0; y < ramp.height(); ++y) {
        for (int x = 0; x < ramp.width(); ++x)
            ramp.scanLine(y)[x] = uchar(x * 8);
    }
    const auto picture = JpegPicture::fromBytes(fixtures::encodeJpeg(ramp));
    EXPECT_EQ(picture->colors(), JpegColors::gray);
    const QImage image = drawn(*picture);
    for (int x : {2, 16, 29}) {
        SCOPED_TRACE(x);
        expectNear(image.pixel(x, 4), qRgb(x * 8, x * 8, x * 8), 6);
    }
}

TEST(PictureJpeg, AdobeCmykAndYcckComeOutRight)
{
    struct Case {
        std::array<uchar, 4> invertedInks;
        QRgb expected;
    };
    const Case cases[] = {
        {{255, 0, 0, 255}, qRgb(255, 0, 0)},         // magenta and yellow ink
        {{0, 255, 255, 255}, qRgb(0, 255, 255)},     // cyan ink
        {{255, 255, 255, 127}, qRgb(127, 127, 127)}, // half black
    };
    for (bool ycck : {false, true}) {
        for (const Case& row : cases) {
            const auto picture = JpegPicture::fromBytes(fixtures::encodeCmykJpeg(16, 16, row.invertedInks, ycck));
            EXPECT_EQ(picture->colors(), ycck ? JpegColors::yccK : JpegColors::cmyk);
            expectNear(drawn(*picture).pixel(8, 8), row.expected, 6);
        }
    }
}

// The decoder pads a file cut short with grey and warns; the picture is drawn
// whole, and the start that was in the file is still right.
TEST(PictureJpeg, FileCutShortDrawsWhole)
{
    const QImage card = fixtures::testCard(64, 32);
    const QByteArray jpeg = fixtures::encodeJpeg(card);
    const qsizetype scan = jpeg.indexOf("\xFF\xDA");
    const QByteArray halfScan = jpeg.left(scan + (jpeg.size() - scan) / 2);
    for (const QByteArray& cut : {fixtures::cutAfterHeader(jpeg), halfScan}) {
        const auto picture = JpegPicture::fromBytes(cut);
        const QImage image = drawn(*picture);
        ASSERT_EQ(image.size(), QSize(64, 32));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                ASSERT_NE(image.pixel(x, y), QColor(Qt::magenta).rgb()) << x << ", " << y;
        }
    }
    expectNear(decodeJpeg(halfScan).pixel(8, 8), card.pixel(8, 8), 12);
}

TEST(PictureJpeg, UndecodableDataDrawsNothing)
{
    // A header that parses but whose scan names a Huffman table the file never
    // defines: the decoder gives up before the first row.
    QByteArray jpeg = fixtures::encodeJpeg(fixtures::testCard(16, 16));
    const qsizetype scan = jpeg.indexOf("\xFF\xDA");
    jpeg[scan + 6] = char(0x33);
    const auto picture = JpegPicture::fromBytes(jpeg);
    EXPECT_EQ(picture->size(), QSize(16, 16));
    EXPECT_EQ(drawn(*picture), drawn(*picture)); // and again, without a second attempt failing differently
    const QImage image = drawn(*picture);
    EXPECT_EQ(image.pixel(0, 0), QColor(Qt::magenta).rgb());
    EXPECT_EQ(image.pixel(15, 15), QColor(Qt::magenta).rgb());
}

} // namespace
} // namespace veloran
