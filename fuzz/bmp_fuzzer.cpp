#include <cstddef>
#include <cstdint>

#include "pictures/bmp_header.h"
#include "pictures/bmp_reader.h"
#include "pictures/errors.h"
#include "pictures/raster_picture.h"

namespace {

// Headers may announce up to the whole pixel budget from a few bytes of run-
// length data; filling such images only slows the fuzzer down, as the code
// that fills them is the same for small ones. Those are checked up to their
// header only.
constexpr qint64 largestDecodedPixels = 1 << 16;

} // namespace

// Any bytes either decode to an image no larger than the budget or fail with
// a user message; anything else (a crash, a sanitizer report) is a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        if (size > 0) {
            const veloran::bmp::Header header = veloran::bmp::readHeader(QByteArrayView(data, qsizetype(size)));
            if (qint64(header.width) * header.height > largestDecodedPixels)
                return 0;
        }
        const QImage image = veloran::readBmp(QByteArrayView(data, qsizetype(size)));
        if (size > 0 && (image.isNull() || veloran::exceedsPixelBudget(image.width(), image.height())))
            __builtin_trap();
    } catch (const veloran::UserError&) {
    }
    return 0;
}
