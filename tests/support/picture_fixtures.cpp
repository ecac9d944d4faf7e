/*
 * Makes BMP and JPEG files in memory. BMPs are put together field by field from a spec whose sizes
 * and offsets can be overridden; JPEGs go through libjpeg in one shared helper that asks a
 * callback for each row. Two further functions alter a finished JPEG by finding a marker in its
 * bytes, so they need a file that has that marker.
 */
#include "support/picture_fixtures.h"

#include <QtEndian>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include <jpeglib.h>

namespace veloran::fixtures {

namespace {

void append16(QByteArray& out, quint16 value)
{
    // Low byte first, as BMP wants it: 0x1234 becomes 34 12.
    out.append(char(value & 0xFF)).append(char(value >> 8));
}

void append32(QByteArray& out, quint32 value)
{
    append16(out, quint16(value & 0xFFFF));
    append16(out, quint16(value >> 16));
}

// Compresses rows of `components` bytes per pixel; returns the file.
QByteArray compress(int width, int height, int components, J_COLOR_SPACE space, int quality, bool progressive,
                    const std::function<void(int, uchar*)>& fillRow, J_COLOR_SPACE stored = JCS_UNKNOWN)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager must be in place before the compressor is created. libjpeg's standard one
    // ends the process on a fatal error, so there is no failure result to pass on.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates one itself; it belongs to the caller, hence the
    // free() after the bytes are copied.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = components;
    info.in_color_space = space;
    // Reads the input colour space set above and picks the stored one from it, so an override can
    // only come afterwards. The progressive scan script depends on that choice and follows in
    // turn.
    jpeg_set_defaults(&info);
    if (stored != JCS_UNKNOWN)
        jpeg_set_colorspace(&info, stored);
    jpeg_set_quality(&info, quality, TRUE);
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    QByteArray row(width * components, '\0');
    while (info.next_scanline < info.image_height) {
        fillRow(int(info.next_scanline), reinterpret_cast<uchar*>(row.data()));
        JSAMPROW rowPointer = reinterpret_cast<JSAMPROW>(row.data());
        jpeg_write_scanlines(&info, &rowPointer, 1);
    }
    jpeg_finish_compress(&info);
    QByteArray file(reinterpret_cast<const char*>(buffer), qsizetype(size));
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return file;
}

qsizetype findMarker(const QByteArray& jpeg, uchar marker)
{
    return jpeg.indexOf(QByteArray("\xFF") + char(marker));
}

} // namespace

QByteArray makeBmp(const BmpSpec& spec)
{
    const bool core = spec.headerSize == 12;
    const bool masksInside = spec.headerSize >= 52;
    QByteArray info;
    if (core) {
        append16(info, quint16(spec.width));
        append16(info, quint16(spec.height));
        append16(info, spec.planes);
        append16(info, spec.bitCount);
    } else {
        append32(info, quint32(spec.width));
        append32(info, quint32(spec.height));
        append16(info, spec.planes);
        append16(info, spec.bitCount);
        append32(info, spec.compression);
        append32(info, spec.imageSize.value_or(quint32(spec.pixels.size())));
        append32(info, 2835);
        append32(info, 2835);
        append32(info, spec.colorsUsed);
        append32(info, 0);
        if (masksInside) {
            for (quint32 mask : spec.masks)
                append32(info, mask);
        }
    }
    // The header's size field counts itself but is written later, hence minus 4: a 40-byte header
    // needs 36 bytes here. qMax pads a longer header with zeros and never cuts fields already
    // written.
    info.resize(qMax<qsizetype>(info.size(), spec.headerSize - 4), '\0');
    if (!masksInside && !core) {
        for (quint32 mask : spec.masks)
            append32(info, mask);
    }
    // Entries are blue, green, red and a zero byte; the 12-byte header's palette has no fourth
    // byte.
    for (QRgb color : spec.palette) {
        info.append(char(qBlue(color))).append(char(qGreen(color))).append(char(qRed(color)));
        if (!core)
            info.append('\0');
    }

    // 14 bytes of file header and 4 of size field precede `info`. A 40-byte header with two
    // colours and no masks gives 14 + 4 + 36 + 8 = 62.
    const quint32 offset = spec.pixelOffset.value_or(quint32(14 + 4 + info.size()));
    QByteArray file = spec.signature;
    append32(file, quint32(offset + spec.pixels.size()));
    append32(file, 0);
    append32(file, offset);
    append32(file, spec.headerSize);
    file += info;
    // Fills the gap up to a larger overridden offset. A smaller one changes only the field, and
    // the pixels still follow the headers.
    file.resize(qMax<qsizetype>(file.size(), offset), '\0');
    return file + spec.pixels;
}

QByteArray bmpRows(std::initializer_list<QByteArray> rows)
{
    QByteArray out;
    for (const QByteArray& row : rows) {
        out += row;
        // Pads to a multiple of 4: a 5-byte row gets 3 zeros, and the outer modulo keeps an 8-byte
        // row at none.
        out.append((4 - row.size() % 4) % 4, '\0');
    }
    return out;
}

QByteArray encodeJpeg(const QImage& image, int quality, bool progressive)
{
    if (image.format() == QImage::Format_Grayscale8) {
        return compress(image.width(), image.height(), 1, JCS_GRAYSCALE, quality, progressive,
                        [&](int y, uchar* row) { std::memcpy(row, image.constScanLine(y), size_t(image.width())); });
    }
    // Rows are copied by width alone because QImage may pad its scan lines.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    return compress(rgb.width(), rgb.height(), 3, JCS_RGB, quality, progressive,
                    [&](int y, uchar* row) { std::memcpy(row, rgb.constScanLine(y), size_t(rgb.width()) * 3); });
}

QByteArray encodeCmykJpeg(int width, int height, std::array<uchar, 4> invertedInks, bool ycck)
{
    return compress(width, height, 4, JCS_CMYK, 95, false, [&](int, uchar* row) {
        for (int x = 0; x < width; ++x)
            std::memcpy(row + x * 4, invertedInks.data(), 4);
    }, ycck ? JCS_YCCK : JCS_CMYK);
}

QByteArray withJpegSize(QByteArray jpeg, int width, int height)
{
    // Frame header: marker, length (2), precision (1), height (2), width (2).
    const qsizetype frame = findMarker(jpeg, 0xC0) >= 0 ? findMarker(jpeg, 0xC0) : findMarker(jpeg, 0xC2);
    // Changes only the stated size; the compressed data stays that of the original picture.
    qToBigEndian(quint16(height), jpeg.data() + frame + 5);
    qToBigEndian(quint16(width), jpeg.data() + frame + 7);
    return jpeg;
}

QByteArray cutAfterHeader(const QByteArray& jpeg)
{
    const qsizetype scan = findMarker(jpeg, 0xDA);
    const int scanHeaderLength = qFromBigEndian<quint16>(jpeg.constData() + scan + 2);
    // The length field counts itself but not the 2 marker bytes. With a length of 12 the cut falls
    // 22 bytes after the marker's start, leaving 8 bytes of scan data.
    return jpeg.left(scan + 2 + scanHeaderLength + 8);
}

QImage testCard(int width, int height)
{
    static const QRgb bars[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Runs from 0 to 255 across the row: width 5 gives 0, 63, 127, 191, 255. qMax avoids
            // dividing by zero at width 1.
            const int shade = 255 * x / qMax(1, width - 1);
            image.setPixel(x, y, y < height / 2 ? bars[x * 4 / width] : qRgb(shade, shade, shade));
        }
    }
    return image;
}

} // namespace veloran::fixtures
