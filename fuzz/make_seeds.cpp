/*
 * Writes a small set of starting inputs for the bitmap and JPEG fuzzers, one folder for each
 * format. main() creates both folders and then runs the two writers, which build each file in
 * memory with the picture fixtures and pass its bytes to write(). Uncompressed bitmaps take their
 * palette and pixels from fixed formulas, so a rerun gives them the same content.
 */
#include <QDir>
#include <QFile>

#include <cstdio>

#include "support/picture_fixtures.h"

namespace {

using veloran::fixtures::BmpSpec;

void write(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(QDir(folder).filePath(name));
    // Opening for writing empties an existing file, so a rerun replaces old seeds. A failed open
    // or short write is reported and the run goes on with the next file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
}

// A negative height stands for rows stored top down, so the pixel bytes are counted from its
// absolute value.
BmpSpec bitmap(int width, int height, int bitCount, int compression = 0)
{
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.bitCount = quint16(bitCount);
    spec.compression = quint32(compression);
    if (bitCount <= 8) {
        for (int index = 0; index < (1 << bitCount); ++index)
            spec.palette.append(qRgb(index * 37 % 256, index * 91 % 256, index * 13 % 256));
    }
    // Rows are padded to whole 32-bit units: 7 pixels of 24 bits are 168 bits, which round up to 6
    // units, so 24 bytes.
    const int stride = (width * bitCount + 31) / 32 * 4;
    for (int byte = 0; byte < stride * qAbs(height); ++byte)
        spec.pixels.append(char(byte * 29 % 251));
    return spec;
}

void writeBitmaps(const QString& folder)
{
    for (int bitCount : {1, 4, 8, 16, 24, 32})
        write(folder, QStringLiteral("plain%1.bmp").arg(bitCount), veloran::fixtures::makeBmp(bitmap(7, 5, bitCount)));
    BmpSpec topDown = bitmap(5, -3, 24);
    write(folder, "topdown.bmp", veloran::fixtures::makeBmp(topDown));
    BmpSpec core = bitmap(6, 4, 8);
    core.headerSize = 12;
    write(folder, "core.bmp", veloran::fixtures::makeBmp(core));
    BmpSpec fields16 = bitmap(6, 4, 16, 3);
    fields16.masks = {0xF800, 0x07E0, 0x001F};
    write(folder, "fields16.bmp", veloran::fixtures::makeBmp(fields16));
    BmpSpec v5 = bitmap(6, 4, 32, 3);
    v5.headerSize = 124;
    v5.masks = {0xFF, 0xFF00, 0xFF0000, 0xFF000000};
    write(folder, "v5.bmp", veloran::fixtures::makeBmp(v5));
    BmpSpec rle8 = bitmap(8, 4, 8, 1);
    // Run-length data is a coded stream, not padded rows, so it replaces the bytes bitmap()
    // generated; the palette stays.
    rle8.pixels = QByteArray::fromHex("0301000302030200000000020101020300000401000400010203040001");
    write(folder, "rle8.bmp", veloran::fixtures::makeBmp(rle8));
    BmpSpec rle4 = bitmap(8, 4, 4, 2);
    rle4.pixels = QByteArray::fromHex("051200000003312000020201041200000001");
    write(folder, "rle4.bmp", veloran::fixtures::makeBmp(rle4));
}

void writeJpegs(const QString& folder)
{
    const QImage card = veloran::fixtures::testCard(24, 16);
    const QByteArray baseline = veloran::fixtures::encodeJpeg(card, 75);
    write(folder, "baseline.jpg", baseline);
    write(folder, "progressive.jpg", veloran::fixtures::encodeJpeg(card, 75, true));
    write(folder, "gray.jpg", veloran::fixtures::encodeJpeg(card.convertToFormat(QImage::Format_Grayscale8), 75));
    write(folder, "cmyk.jpg", veloran::fixtures::encodeCmykJpeg(16, 8, {200, 100, 50, 220}));
    write(folder, "ycck.jpg", veloran::fixtures::encodeCmykJpeg(16, 8, {200, 100, 50, 220}, true));
    write(folder, "cut.jpg", veloran::fixtures::cutAfterHeader(baseline));
}

} // namespace

// Usage: veloran_fuzz_seeds <bitmap folder> <jpeg folder>
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <bitmap folder> <jpeg folder>\n", argv[0]);
        return 2;
    }
    // Must come before the writers, as QFile does not create missing folders.
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(QString::fromLocal8Bit(argv[2]));
    writeBitmaps(QString::fromLocal8Bit(argv[1]));
    writeJpegs(QString::fromLocal8Bit(argv[2]));
    return 0;
}
