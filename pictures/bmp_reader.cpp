/*
 * Turns the bytes of a bitmap file into a 32-bit image. readBmp parses the header, then sends RLE4
 * and RLE8 data to decodeRle and everything else to decodeUncompressed. That path checks once that
 * the file holds every row, because convertRow then reads through bare pointers with no bounds
 * checks of its own.
 */
#include "pictures/bmp_reader.h"

#include "pictures/bmp_header.h"
#include "pictures/errors.h"

namespace veloran {

namespace {

using bmp::Header;

quint32 littleEndian(const uchar* bytes, int count)
{
    quint32 value = 0;
    for (int index = count - 1; index >= 0; --index)
        value = (value << 8) | bytes[index];
    return value;
}

void convertRow(const Header& header, const uchar* source, QRgb* target)
{
    const int width = header.width;
    switch (header.bitCount) {
    case 1:
    case 4:
    case 8: {
        const int bits = header.bitCount;
        const int perByte = 8 / bits;
        // With 4 bits there are two pixels to a byte and the mask is 15, so pixel 3 comes from
        // byte 1 with a shift of 0.
        const int indexMask = (1 << bits) - 1;
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel sits in the highest bits of its byte.
            const int shift = (perByte - 1 - x % perByte) * bits;
            target[x] = header.palette[(source[x / perByte] >> shift) & indexMask];
        }
        break;
    }
    // The file stores blue first, then green and red.
    case 24:
        for (int x = 0; x < width; ++x, source += 3)
            target[x] = qRgb(source[2], source[1], source[0]);
        break;
    default: {
        const int bytesPerPixel = header.bitCount / 8;
        for (int x = 0; x < width; ++x, source += bytesPerPixel) {
            const quint32 pixel = littleEndian(source, bytesPerPixel);
            target[x] = qRgb(header.red.extract(pixel), header.green.extract(pixel), header.blue.extract(pixel));
        }
        break;
    }
    }
}

QImage decodeUncompressed(const Header& header, QByteArrayView file)
{
    // This must come before any pixel is read: the row pointers below rely on it.
    bmp::requirePixelRows(header, file.size());
    const qint64 stride = bmp::rowStride(header);

    QImage image(header.width, header.height, QImage::Format_RGB32);
    if (image.isNull())
        bmp::throwInvalid();
    const auto* pixels = reinterpret_cast<const uchar*>(file.data()) + header.pixelOffset;
    for (int row = 0; row < header.height; ++row) {
        // Unless the header says topDown, the first stored row is the bottom one and lands at
        // height - 1.
        const int y = header.topDown ? row : header.height - 1 - row;
        convertRow(header, pixels + stride * row, reinterpret_cast<QRgb*>(image.scanLine(y)));
    }
    return image;
}

} // namespace

namespace bmp {

qint64 rowStride(const Header& header)
{
    // Five pixels of 24 bits are 120 bits, which round up to four 32-bit words, or 16 bytes. The
    // product is taken in 64 bits so that a wide row cannot overflow an int.
    return (qint64(header.width) * header.bitCount + 31) / 32 * 4;
}

void requirePixelRows(const Header& header, qint64 fileSize)
{
    if (header.pixelOffset > fileSize || rowStride(header) * header.height > fileSize - header.pixelOffset)
        throwStreamReadError();
}

} // namespace bmp

QImage readBmp(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};
    const Header header = bmp::readHeader(bytes);
    if (header.compression != bmp::Compression::rle8 && header.compression != bmp::Compression::rle4)
        return decodeUncompressed(header, bytes);

    // Run-length data has no size of its own but the declared one; without
    // that, it runs to the end of the file.
    if (header.pixelOffset > bytes.size())
        throwStreamReadError();
    const qint64 available = bytes.size() - header.pixelOffset;
    const qint64 length = header.imageSize != 0 ? qint64(header.imageSize) : available;
    if (length > available)
        throwStreamReadError();
    // The checks above keep this range inside the file, as sliced requires.
    return bmp::decodeRle(header, bytes.sliced(header.pixelOffset, length));
}

} // namespace veloran
