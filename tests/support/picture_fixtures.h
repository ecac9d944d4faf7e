#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

#include <array>
#include <initializer_list>
#include <optional>

// Small picture files built in memory for the tests and the fuzz seeds.
namespace veloran::fixtures {

struct BmpSpec {
    QByteArray signature = "BM";
    quint32 headerSize = 40; // 12 writes a core header, larger sizes are zero-padded
    qint32 width = 1;
    qint32 height = 1;
    quint16 planes = 1;
    quint16 bitCount = 24;
    quint32 compression = 0;
    quint32 colorsUsed = 0;
    QList<QRgb> palette;   // written as is: triples after a core header, quads otherwise
    QList<quint32> masks;  // inside a header of 52 bytes or more, else after it
    QByteArray pixels;     // the pixel data exactly as stored
    std::optional<quint32> imageSize;   // defaults to the size of `pixels`
    std::optional<quint32> pixelOffset; // defaults to right after the palette
};

QByteArray makeBmp(const BmpSpec& spec);

// Pads every row to a multiple of four bytes and joins them in the order given.
QByteArray bmpRows(std::initializer_list<QByteArray> rows);

// Encodes with libjpeg: a Grayscale8 image as a one-component file, anything
// else as YCbCr.
QByteArray encodeJpeg(const QImage& image, int quality = 95, bool progressive = false);

// A CMYK or YCCK file the way Adobe's writers store it, inks inverted
// (255 = no ink), every pixel the same.
QByteArray encodeCmykJpeg(int width, int height, std::array<uchar, 4> invertedInks, bool ycck = false);

// Rewrites the size in the frame header of a JPEG made by encodeJpeg.
QByteArray withJpegSize(QByteArray jpeg, int width, int height);

// The file cut a few bytes into its first scan: a good header, little data.
QByteArray cutAfterHeader(const QByteArray& jpeg);

// A picture with some structure for the encoders: colour bars over a ramp.
QImage testCard(int width, int height);

} // namespace veloran::fixtures
