/*
 * Builds a JPEG picture from bytes, reading the header before the bytes are moved away.
 */
#include "app/jpeg_picture.h"

namespace veloran {

std::shared_ptr<const JpegPicture> JpegPicture::fromBytes(QByteArray bytes)
{
    const JpegHeader header = readJpegHeader(bytes);
    return std::make_shared<const JpegPicture>(header, std::move(bytes));
}

} // namespace veloran
