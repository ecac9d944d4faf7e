/*
 * Builds JPEG pictures whose headers are checked at once and whose pixels are decoded later.
 */
#include "pictures/jpeg_picture.h"

#include <QFile>

namespace veloran {

std::shared_ptr<const JpegPicture> JpegPicture::load(std::unique_ptr<QFile> file)
{
    // Parsing comes first, since the next line gives the file away.
    const JpegHeader header = parseHeaders(*file, readJpegHeader);
    return std::make_shared<const JpegPicture>(header, heldFileSource(std::move(file)));
}

std::shared_ptr<const JpegPicture> JpegPicture::fromBytes(QByteArray bytes)
{
    const JpegHeader header = readJpegHeader(bytes);
    return std::make_shared<const JpegPicture>(header, [bytes = std::move(bytes)] { return HeldBytes{bytes}; });
}

} // namespace veloran
