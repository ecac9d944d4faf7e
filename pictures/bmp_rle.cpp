/*
 * Expands run-length bitmap data over an image already filled with palette entry 0. The decoder
 * takes bytes in pairs: a nonzero first byte repeats the second as pixels, a zero one makes the
 * second an escape. All of them move one write position, x_ and row_, and pixels are written
 * through put, which drops those outside the image.
 */
#include "pictures/bmp_header.h"

namespace veloran::bmp {

namespace {

// Walks the run-length stream. Runs and literal pixels that fall right of the
// image are dropped; a delta or line end below the top row ends the picture.
class RleDecoder {
public:
    RleDecoder(const Header& header, QImage& image) : header_(header), image_(image) {}

    void decode(QByteArrayView data)
    {
        const bool rle4 = header_.compression == Compression::rle4;
        const auto* bytes = reinterpret_cast<const uchar*>(data.data());
        const qint64 size = data.size();
        qint64 position = 0;
        // A pair needs both bytes, so a stray last byte ends decoding, and data without an end
        // marker keeps what was drawn.
        while (position + 1 < size && row_ < header_.height) {
            const int count = bytes[position];
            const int value = bytes[position + 1];
            position += 2;
            if (count > 0) {
                for (int index = 0; index < count; ++index) {
                    if (x_ >= header_.width) {
                        // Counts the rest of the run without drawing it: at x_ 8 of width 10, a
                        // run of 5 draws two pixels and leaves x_ at 13.
                        x_ += count - index;
                        break;
                    }
                    // An RLE4 run alternates two colours, high half first: count 5 with 0x12 gives
                    // 1, 2, 1, 2, 1.
                    put(rle4 ? (index % 2 == 0 ? value >> 4 : value & 0x0F) : value);
                }
                continue;
            }
            switch (value) {
            case 0: // end of line
                x_ = 0;
                ++row_;
                break;
            case 1: // end of bitmap
                return;
            case 2: // delta
                if (position + 1 >= size)
                    return;
                x_ += bytes[position];
                row_ += bytes[position + 1];
                position += 2;
                break;
            default: { // literal pixels, padded to a 16-bit boundary
                // Five RLE4 pixels take 3 bytes, and the odd length adds one byte of padding
                // below.
                const qint64 length = rle4 ? (value + 1) / 2 : value;
                for (int index = 0; index < value; ++index) {
                    const qint64 at = position + (rle4 ? index / 2 : index);
                    if (at >= size)
                        return;
                    put(rle4 ? (index % 2 == 0 ? bytes[at] >> 4 : bytes[at] & 0x0F) : bytes[at]);
                }
                position += length + (length & 1);
                break;
            }
            }
        }
    }

private:
    void put(int index)
    {
        if (x_ < header_.width && row_ < header_.height) {
            // Row 0 of the stream is the bottom line of the image.
            auto* line = reinterpret_cast<QRgb*>(image_.scanLine(header_.height - 1 - int(row_)));
            line[x_] = header_.palette[index];
        }
        ++x_;
    }

    const Header& header_;
    QImage& image_;
    qint64 x_ = 0;
    qint64 row_ = 0;
};

} // namespace

QImage decodeRle(const Header& header, QByteArrayView data)
{
    QImage image(header.width, header.height, QImage::Format_RGB32);
    if (image.isNull())
        throwInvalid();
    image.fill(header.palette[0]);
    RleDecoder(header, image).decode(data);
    return image;
}

} // namespace veloran::bmp
