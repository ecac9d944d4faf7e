/*
 * Saves a QImage as a JPEG through libjpeg, or as a bitmap whose bytes are first assembled in
 * memory. Both writers convert to Format_RGB888, so whatever the source format they read three
 * bytes per pixel in the order red, green, blue. On failure they return false and write through
 * `error` without testing it, so callers must pass a real string; on success it is left untouched.
 * The two share no state.
 */
#include "image_files.h"

#include <QFile>

#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace veloran::art {

namespace {

// Appends the lowest byte first, whatever the host's byte order: 3780 (0x0EC4) with size 4 gives
// C4 0E 00 00. The size must not exceed 4, since the shift would then reach the width of the type.
void putLittleEndian(std::vector<unsigned char>& bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xff));
}

} // namespace

bool writeJpeg(const QImage& image, const QString& path, int quality, QString* error)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    // The default error handler exits the process, which is what a build step wants.
    jpeg_compress_struct compressor{};
    jpeg_error_mgr errors{};
    // Set before jpeg_create_compress, which may already report errors through it.
    compressor.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compressor);
    jpeg_stdio_dest(&compressor, file);
    compressor.image_width = static_cast<JDIMENSION>(rgb.width());
    compressor.image_height = static_cast<JDIMENSION>(rgb.height());
    compressor.input_components = 3;
    compressor.in_color_space = JCS_RGB;
    // Picks its defaults from in_color_space and overwrites earlier settings, so quality and
    // optimize_coding have to follow it.
    jpeg_set_defaults(&compressor);
    jpeg_set_quality(&compressor, quality, TRUE);
    compressor.optimize_coding = TRUE;
    jpeg_start_compress(&compressor, TRUE);
    while (compressor.next_scanline < compressor.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(compressor.next_scanline)));
        // Advances next_scanline, which is what ends the loop.
        jpeg_write_scanlines(&compressor, &row, 1);
    }
    jpeg_finish_compress(&compressor);
    jpeg_destroy_compress(&compressor);
    // Closing can still report a failed write, so its result decides the return value.
    const bool closed = std::fclose(file) == 0;
    if (!closed)
        *error = QStringLiteral("cannot finish %1").arg(path);
    return closed;
}

bool writeBmp(const QImage& image, const QString& path, QString* error)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const quint32 width = static_cast<quint32>(rgb.width());
    const quint32 height = static_cast<quint32>(rgb.height());
    // Rounds up to a multiple of four: width 5 needs 15 bytes, (15 + 3) / 4 * 4 = 16, so one
    // padding byte.
    const quint32 rowSize = (width * 3 + 3) / 4 * 4;
    const quint32 headerSize = 14 + 40;
    const quint32 pixelBytes = rowSize * height;

    std::vector<unsigned char> bytes;
    bytes.reserve(headerSize + pixelBytes);
    bytes.push_back('B');
    bytes.push_back('M');
    putLittleEndian(bytes, headerSize + pixelBytes, 4);
    putLittleEndian(bytes, 0, 4);  // two reserved words
    putLittleEndian(bytes, headerSize, 4);
    putLittleEndian(bytes, 40, 4);
    putLittleEndian(bytes, width, 4);
    putLittleEndian(bytes, height, 4);  // positive: bottom-up
    putLittleEndian(bytes, 1, 2);       // planes
    putLittleEndian(bytes, 24, 2);      // bits per pixel
    putLittleEndian(bytes, 0, 4);       // no compression
    putLittleEndian(bytes, pixelBytes, 4);
    putLittleEndian(bytes, 3780, 4);    // 96 dots per inch, in dots per metre
    putLittleEndian(bytes, 3780, 4);
    putLittleEndian(bytes, 0, 4);       // colours used
    putLittleEndian(bytes, 0, 4);       // important colours
    for (int y = static_cast<int>(height) - 1; y >= 0; --y) {
        const uchar* row = rgb.constScanLine(y);
        for (quint32 x = 0; x < width; ++x) {
            // The format stores blue, green, red, the reverse of the source row.
            bytes.push_back(row[3 * x + 2]);
            bytes.push_back(row[3 * x + 1]);
            bytes.push_back(row[3 * x]);
        }
        for (quint32 pad = width * 3; pad < rowSize; ++pad)
            bytes.push_back(0);
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()))
            != static_cast<qint64>(bytes.size())) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

} // namespace veloran::art
