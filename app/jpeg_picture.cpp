#include "app/jpeg_picture.h"

#include <QFile>

namespace veloran {

std::shared_ptr<const JpegPicture> JpegPicture::load(QFile& file)
{
    const JpegHeader header = parseHeaders(file, readJpegHeader);
    return std::make_shared<const JpegPicture>(header, fileSource(file.fileName()));
}

std::shared_ptr<const JpegPicture> JpegPicture::fromBytes(QByteArray bytes)
{
    const JpegHeader header = readJpegHeader(bytes);
    return std::make_shared<const JpegPicture>(header, [bytes = std::move(bytes)] { return bytes; });
}

} // namespace veloran
