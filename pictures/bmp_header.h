#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QList>

namespace veloran::bmp {

// Little-endian fields read in order. Reading past the end throws the
// "Stream read error" of a file shorter than its headers announce.
class ByteCursor {
public:
    explicit ByteCursor(QByteArrayView bytes, qint64 position = 0) : bytes_(bytes), position_(position) {}

    quint8 u8();
    quint16 u16();
    quint32 u32();
    void skip(qint64 count);
    qint64 position() const { return position_; }

private:
    void require(qint64 count) const;

    QByteArrayView bytes_;
    qint64 position_;
};

enum class Compression : quint32 { none = 0, rle8 = 1, rle4 = 2, bitFields = 3 };

// One colour channel of a 16- or 32-bit pixel, scaled to 0..255 whatever the
// mask's width; a zero mask reads as 0.
class ChannelMask {
public:
    ChannelMask() = default;
    explicit ChannelMask(quint32 mask);
    int extract(quint32 pixel) const;

private:
    quint32 mask_ = 0;
    int shift_ = 0;
    quint32 maximum_ = 0;
};

struct Header {
    int width = 0;
    int height = 0; // always positive; topDown says which way the rows run
    bool topDown = false;
    int bitCount = 0;
    Compression compression = Compression::none;
    ChannelMask red, green, blue;
    // For 1, 4 and 8 bits: always 2^bitCount entries, so any index is safe;
    // entries the file does not declare are black.
    QList<QRgb> palette;
    qint64 pixelOffset = 0;
    quint32 imageSize = 0; // as declared; only RLE data relies on it
};

// Validates the file and info headers and reads the palette and masks.
// Throws UserError: "Bitmap image is not valid" or "Stream read error".
Header readHeader(QByteArrayView file);

// Bytes per stored row of uncompressed pixels, padded to four.
qint64 rowStride(const Header& header);

// Throws "Stream read error" unless a file of `fileSize` bytes holds every
// uncompressed pixel row the header announces.
void requirePixelRows(const Header& header, qint64 fileSize);

// Expands RLE8 or RLE4 data; whatever the escapes skip keeps palette entry 0.
QImage decodeRle(const Header& header, QByteArrayView data);

[[noreturn]] void throwInvalid();

} // namespace veloran::bmp
