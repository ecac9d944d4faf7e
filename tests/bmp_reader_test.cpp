#include <gtest/gtest.h>

#include "pictures/bmp_reader.h"
#include "pictures/errors.h"
#include "pictures/raster_picture.h"
#include "support/picture_fixtures.h"

namespace veloran {
namespace {

using fixtures::bmpRows;
using fixtures::BmpSpec;

const QRgb red = qRgb(255, 0, 0);
const QRgb green = qRgb(0, 255, 0);
const QRgb blue = qRgb(0, 0, 255);
const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb yellow = qRgb(255, 255, 0);

struct DecodeCase {
    const char* name;
    BmpSpec spec;
    int width;
    QList<QRgb> expected; // row by row from the top
};

BmpSpec spec(int width, int height, int bitCount, QByteArray pixels, QList<QRgb> palette = {})
{
    BmpSpec result;
    result.width = width;
    result.height = height;
    result.bitCount = quint16(bitCount);
    result.pixels = std::move(pixels);
    result.palette = std::move(palette);
    return result;
}

BmpSpec changed(BmpSpec base, auto change)
{
    change(base);
    return base;
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int value : values)
        out.append(char(value));
    return out;
}

std::vector<DecodeCase> decodeCases()
{
    const QList<QRgb> four = {red, green, blue, white};
    const QList<QRgb> rleColours = {white, red, green, blue};
    // The same 3 x 2 picture in every direct format: red green blue over white black yellow.
    const QList<QRgb> card = {red, green, blue, white, black, yellow};
    return {
        {"1 bit", spec(3, 2, 1, bmpRows({bytes({0b01100000}), bytes({0b10100000})}), {black, white}), 3,
         {white, black, white, black, white, white}},
        {"4 bits", spec(3, 2, 4, bmpRows({bytes({0x32, 0x10}), bytes({0x01, 0x20})}), four), 3,
         {red, green, blue, white, blue, green}},
        {"8 bits, short palette, index past it", changed(spec(3, 1, 8, bmpRows({bytes({3, 1, 200})}), four),
                                                        [](BmpSpec& s) { s.colorsUsed = 4; }), 3,
         {white, green, black}},
        {"8 bits, core header", changed(spec(3, 1, 8, bmpRows({bytes({2, 0, 1})}), four),
                                        [](BmpSpec& s) { s.headerSize = 12; }), 3,
         {blue, red, green}},
        {"16 bits, 5-5-5", spec(3, 2, 16, bmpRows({bytes({0xFF, 0x7F, 0, 0, 0xE0, 0x7F}), bytes({0, 0x7C, 0xE0, 0x03, 0x1F, 0})})), 3, card},
        {"16 bits, 5-6-5 fields", changed(spec(3, 2, 16, bmpRows({bytes({0xFF, 0xFF, 0, 0, 0xE0, 0xFF}), bytes({0, 0xF8, 0xE0, 0x07, 0x1F, 0})})),
                                          [](BmpSpec& s) { s.compression = 3; s.masks = {0xF800, 0x07E0, 0x001F}; }), 3, card},
        {"24 bits", spec(3, 2, 24, bmpRows({bytes({255, 255, 255, 0, 0, 0, 0, 255, 255}), bytes({0, 0, 255, 0, 255, 0, 255, 0, 0})})), 3, card},
        {"24 bits, top-down", spec(3, -2, 24, bmpRows({bytes({0, 0, 255, 0, 255, 0, 255, 0, 0}), bytes({255, 255, 255, 0, 0, 0, 0, 255, 255})})), 3, card},
        {"32 bits", spec(3, 2, 32, bytes({255, 255, 255, 9, 0, 0, 0, 9, 0, 255, 255, 9, 0, 0, 255, 9, 0, 255, 0, 9, 255, 0, 0, 9})), 3, card},
        // Masks in a V5 header, bytes stored red first.
        {"32 bits, fields in a V5 header", changed(spec(3, 2, 32, bytes({255, 255, 255, 0, 0, 0, 0, 0, 255, 255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0})),
                                                   [](BmpSpec& s) { s.headerSize = 124; s.compression = 3; s.masks = {0xFF, 0xFF00, 0xFF0000, 0}; }), 3, card},
        {"palette declared with a huge count", changed(spec(2, 1, 8, bmpRows({bytes({1, 0})}), {red, green}),
                                                       [](BmpSpec& s) { s.colorsUsed = 0xFFFFFFFF; s.pixels = bytes({1, 0, 0, 0}); s.pixelOffset = 14 + 40 + 8; }), 2,
         {green, red}},
        // Bottom row: two reds, then a literal run of three clipped at the edge;
        // a delta skips the middle row; two blues on top, then end of bitmap.
        {"RLE8", changed(spec(4, 3, 8, bytes({2, 1, 0, 3, 2, 3, 2, 0, 0, 0, 0, 2, 1, 1, 2, 3, 0, 1}), rleColours),
                         [](BmpSpec& s) { s.compression = 1; }), 4,
         {white, blue, blue, white, white, white, white, white, red, red, green, blue}},
        // Bottom row: a run of alternating nibbles; top row: three literal pixels.
        {"RLE4", changed(spec(5, 2, 4, bytes({5, 0x12, 0, 0, 0, 3, 0x31, 0x20, 0, 1}), rleColours),
                         [](BmpSpec& s) { s.compression = 2; }), 5,
         {blue, red, green, white, white, red, green, red, green, red}},
        // A run past the right edge, then a delta above the top row ends the picture.
        {"RLE8 clipped", changed(spec(2, 2, 8, bytes({9, 1, 0, 2, 200, 5, 0, 5, 3, 3, 3, 3, 3}), rleColours),
                                 [](BmpSpec& s) { s.compression = 1; }), 2,
         {white, white, red, red}},
    };
}

TEST(PictureBmp, DecodesEveryVariant)
{
    for (const DecodeCase& row : decodeCases()) {
        SCOPED_TRACE(row.name);
        const QImage image = readBmp(fixtures::makeBmp(row.spec));
        ASSERT_EQ(image.size(), QSize(row.width, int(row.expected.size()) / row.width));
        for (int index = 0; index < row.expected.size(); ++index) {
            const int x = index % row.width;
            const int y = index / row.width;
            EXPECT_EQ(image.pixel(x, y), row.expected[index]) << "at " << x << ", " << y;
        }
    }
}

TEST(PictureBmp, EmptyBytesGiveANullImage)
{
    EXPECT_TRUE(readBmp(QByteArrayView()).isNull());
}

// The budget is checked before the file's length: a header announcing one
// pixel too many is invalid even though its pixel data is missing too.
TEST(PictureBmp, PixelBudget)
{
    EXPECT_FALSE(exceedsPixelBudget(8192, 8192));
    EXPECT_TRUE(exceedsPixelBudget(8192, 8193));
    EXPECT_TRUE(exceedsPixelBudget(qint64(1) << 40, 0));
    BmpSpec spec;
    spec.width = 8192;
    spec.height = 8193;
    try {
        readBmp(fixtures::makeBmp(spec));
        FAIL() << "over the budget, yet decoded";
    } catch (const UserError& error) {
        EXPECT_EQ(error.message(), "Bitmap image is not valid");
    }
}

} // namespace
} // namespace veloran
