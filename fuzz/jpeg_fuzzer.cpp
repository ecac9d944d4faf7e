#include <cstddef>
#include <cstdint>

#include "pictures/errors.h"
#include "pictures/jpeg_decoder.h"

namespace {

// A few bytes can announce a picture of up to the whole pixel budget, and the
// decoder then pads all of it with grey: runs slow down a hundredfold and
// learn nothing that a small picture does not teach, so larger ones are
// checked up to their header only.
constexpr qint64 largestDecodedPixels = 1 << 16;

} // namespace

// The load path over bytes: the header, then the full decode the first draw
// does. A decoded image is never wider or taller than its header says.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    try {
        const veloran::JpegHeader header = veloran::readJpegHeader(bytes);
        if (qint64(header.size.width()) * header.size.height() > largestDecodedPixels)
            return 0;
        const QImage image = veloran::decodeJpeg(bytes);
        if (!image.isNull() && (image.width() != header.size.width() || image.height() > header.size.height()))
            __builtin_trap();
    } catch (const veloran::UserError&) {
    }
    return 0;
}
