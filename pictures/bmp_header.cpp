/*
 * Reads the headers and colour table of a BMP file into a Header that says where the pixels start
 * and how to interpret them. ByteCursor takes the fields in file order and throws as soon as too
 * few bytes remain, so the reads in readHeader must not be reordered. Sizes, depth and compression
 * are checked before they are narrowed or used. ChannelMask later turns masked pixel bits into
 * values from 0 to 255.
 */
#include "pictures/bmp_header.h"

#include <bit>

#include "pictures/errors.h"
#include "pictures/raster_picture.h"

namespace veloran::bmp {

namespace {

// Read low byte first: 'B' is 0x42 and 'M' is 0x4D, which makes 0x4D42.
constexpr quint16 signature = 0x4D42; // "BM"
constexpr quint32 coreHeaderSize = 12;
constexpr quint32 infoHeaderSize = 40;

bool isKnownHeaderSize(quint32 size)
{
    // Core, info, V2 and V3 (info plus masks), V4 and V5.
    return size == coreHeaderSize || size == infoHeaderSize || size == 52 || size == 56 || size == 108
        || size == 124;
}

bool isValidBitCount(int bitCount, bool core)
{
    switch (bitCount) {
    case 1: case 4: case 8: case 24: return true;
    case 16: case 32: return !core;
    default: return false;
    }
}

bool compressionFits(Compression compression, int bitCount, bool topDown)
{
    switch (compression) {
    case Compression::none: return true;
    // Run-length data always runs bottom-up.
    case Compression::rle8: return bitCount == 8 && !topDown;
    case Compression::rle4: return bitCount == 4 && !topDown;
    // Masks only make sense for pixels that hold their colour directly in 16 or 32 bits.
    case Compression::bitFields: return bitCount == 16 || bitCount == 32;
    }
    return false;
}

void setDefaultMasks(Header& header)
{
    // Five bits per channel for 16-bit pixels; other depths get eight per channel.
    if (header.bitCount == 16) {
        header.red = ChannelMask(0x7C00);
        header.green = ChannelMask(0x03E0);
        header.blue = ChannelMask(0x001F);
    } else {
        header.red = ChannelMask(0x00FF0000);
        header.green = ChannelMask(0x0000FF00);
        header.blue = ChannelMask(0x000000FF);
    }
}

} // namespace

void throwInvalid() { throw UserError(QStringLiteral("Bitmap image is not valid")); }

void ByteCursor::require(qint64 count) const
{
    // Compares with what is left instead of adding to the position, so a huge count cannot
    // overflow.
    if (count > bytes_.size() - position_)
        throwStreamReadError();
}

quint8 ByteCursor::u8()
{
    require(1);
    return quint8(bytes_[position_++]);
}

quint16 ByteCursor::u16()
{
    // Read in a statement of its own, because the operands of | have no fixed order of evaluation.
    const quint16 low = u8();
    return quint16(low | (u8() << 8));
}

quint32 ByteCursor::u32()
{
    const quint32 low = u16();
    // The cast comes before the shift; otherwise the high half would be shifted as a signed int.
    return low | (quint32(u16()) << 16);
}

void ByteCursor::skip(qint64 count)
{
    require(count);
    position_ += count;
}

ChannelMask::ChannelMask(quint32 mask) : mask_(mask)
{
    // For a zero mask countr_zero gives 32, and shifting by that is undefined. Mask 0x7C00 gives
    // shift 10 and maximum 31.
    if (mask != 0) {
        shift_ = std::countr_zero(mask);
        maximum_ = mask >> shift_;
    }
}

int ChannelMask::extract(quint32 pixel) const
{
    if (maximum_ == 0)
        return 0;
    // With mask 0x7C00, pixel 0x4000 gives 16, and 16 * 255 / 31 = 131. The product needs 64 bits
    // when a mask is wide.
    return int(quint64((pixel & mask_) >> shift_) * 255 / maximum_);
}

Header readHeader(QByteArrayView file)
{
    ByteCursor in(file);
    const quint16 type = in.u16();
    in.skip(8); // file size and reserved words: often wrong, never needed
    const quint32 offsetBits = in.u32();
    if (type != signature)
        throwInvalid();

    const quint32 headerSize = in.u32();
    if (!isKnownHeaderSize(headerSize))
        throwInvalid();
    const bool core = headerSize == coreHeaderSize;

    Header header;
    qint64 width = 0;
    qint64 height = 0;
    quint16 planes = 0;
    quint32 colorsUsed = 0;
    quint32 compression = 0;
    bool masksGiven = false;
    quint32 masks[3] = {};
    if (core) {
        width = in.u16();
        height = in.u16();
        planes = in.u16();
        header.bitCount = in.u16();
    } else {
        width = qint32(in.u32());
        // The cast restores the sign, which marks rows stored from top to bottom.
        height = qint32(in.u32());
        planes = in.u16();
        header.bitCount = in.u16();
        compression = in.u32();
        header.imageSize = in.u32();
        in.skip(8); // resolution
        colorsUsed = in.u32();
        in.skip(4); // important colours
        // Headers longer than 40 bytes hold the masks inside; with 40 bytes they follow the header
        // and are read further down.
        if (headerSize > infoHeaderSize) {
            for (quint32& mask : masks)
                mask = in.u32();
            masksGiven = true;
        }
        // The file header takes 14 bytes. Size 40 leaves nothing to skip, size 108 leaves 108 - 52
        // = 56 bytes.
        in.skip(qint64(headerSize) - (in.position() - 14));
    }

    header.topDown = height < 0;
    // In 64 bits even the lowest 32-bit height has a positive counterpart.
    height = qAbs(height);
    // The compression is checked as a number before it becomes an enum value, and the pixel budget
    // before the sizes shrink to int.
    if (width <= 0 || height == 0 || planes != 1 || !isValidBitCount(header.bitCount, core)
        || compression > quint32(Compression::bitFields) || exceedsPixelBudget(width, height))
        throwInvalid();
    header.width = int(width);
    header.height = int(height);
    header.compression = Compression(compression);
    if (!compressionFits(header.compression, header.bitCount, header.topDown))
        throwInvalid();

    if (header.compression == Compression::bitFields) {
        if (!masksGiven) {
            for (quint32& mask : masks)
                mask = in.u32();
        }
        header.red = ChannelMask(masks[0]);
        header.green = ChannelMask(masks[1]);
        header.blue = ChannelMask(masks[2]);
    } else {
        setDefaultMasks(header);
    }

    // Taken after any separate masks, so it is the place where the colour table starts.
    const qint64 headersEnd = in.position();
    const int entrySize = core ? 3 : 4;
    // Above 8 bits the table is not read, but its declared size still counts if the pixel offset
    // has to be worked out.
    qint64 declaredEntries = qMin<qint64>(colorsUsed, 256);
    if (header.bitCount <= 8) {
        const qint64 addressable = qint64(1) << header.bitCount;
        if (declaredEntries == 0 || declaredEntries > addressable)
            declaredEntries = addressable;
        // Core headers declare no count, and writers keep short tables
        // anyway: the pixel offset bounds the table when it is sane.
        if (offsetBits >= headersEnd)
            declaredEntries = qMin<qint64>(declaredEntries, (offsetBits - headersEnd) / entrySize);
        // Filled to the full 2^bitCount entries, so each possible index has a colour. An 8-bit
        // file with headers ending at 54 and pixels at 118 has (118 - 54) / 4 = 16 entries; the
        // other 240 stay black.
        header.palette.fill(qRgb(0, 0, 0), addressable);
        for (qint64 index = 0; index < declaredEntries; ++index) {
            const int blue = in.u8();
            const int green = in.u8();
            const int red = in.u8();
            if (!core)
                in.u8();
            header.palette[index] = qRgb(red, green, blue);
        }
    }
    // An offset that points into the headers is a writer's mistake; the data
    // then follows the colour table.
    header.pixelOffset = offsetBits >= headersEnd ? qint64(offsetBits) : headersEnd + declaredEntries * entrySize;
    return header;
}

} // namespace veloran::bmp
