#include "pictures/picture_loading.h"

#include <QFile>
#include <QFileInfo>

#include "pictures/bmp_header.h"
#include "pictures/bmp_reader.h"
#include "pictures/deferred_picture.h"
#include "pictures/errors.h"
#include "pictures/jpeg_picture.h"
#include "pictures/raster_picture.h"

namespace veloran {

namespace {

enum class PictureFormat { unknown, bitmap, jpeg, metafile, icon };

PictureFormat formatOf(const QString& extension)
{
    const QString lower = extension.toLower();
    if (lower == u"bmp")
        return PictureFormat::bitmap;
    if (lower == u"jpg" || lower == u"jpeg")
        return PictureFormat::jpeg;
    if (lower == u"wmf" || lower == u"emf")
        return PictureFormat::metafile;
    if (lower == u"ico")
        return PictureFormat::icon;
    return PictureFormat::unknown;
}

// A bitmap is checked at load: headers, and a file long enough for the pixel
// rows they announce. Run-length data has no fixed length, so only decoding
// it tells whether it is sound: such a file is decoded at once, and then its
// pixels are let go like any picture's until it is drawn, since a small file
// can announce a very large picture.
std::shared_ptr<const Picture> loadBitmap(std::unique_ptr<QFile> file)
{
    const bmp::Header header = parseHeaders(*file, bmp::readHeader);
    if (header.compression == bmp::Compression::rle8 || header.compression == bmp::Compression::rle4) {
        file->seek(0);
        const QSize size = readBmp(readFromFile(*file)).size();
        return std::make_shared<DeferredPicture>(size, heldFileSource(std::move(file)), readBmp);
    }
    bmp::requirePixelRows(header, file->size());
    return std::make_shared<DeferredPicture>(QSize(header.width, header.height), heldFileSource(std::move(file)), readBmp);
}

} // namespace

QByteArray readFromFile(QFile& file)
{
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throwStreamReadError();
    return bytes;
}

std::shared_ptr<const Picture> loadPictureFile(const QString& writtenPath, const QString& fileSystemPath)
{
    // The extension is whatever follows the last full stop of the path as
    // written; a path without one has an empty extension.
    const qsizetype stop = writtenPath.lastIndexOf(QLatin1Char('.'));
    const QString extension = stop >= 0 ? writtenPath.mid(stop + 1) : QString();
    const PictureFormat format = formatOf(extension);
    if (format == PictureFormat::unknown)
        throw UserError(QStringLiteral("Unknown picture file extension (.%1)").arg(extension));

    auto file = std::make_unique<QFile>(fileSystemPath);
    // Only a regular file (or a link to one): a pipe in its place would keep
    // the opening waiting for a writer.
    if (!QFileInfo(fileSystemPath).isFile() || !file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw UserError(QStringLiteral("Cannot open file %1").arg(writtenPath));
    if (file->size() == 0)
        return std::make_shared<RasterPicture>(QImage());

    // Only the headers are read now; the file stays open until its bytes are
    // read, so the page shows the file as it was at start-up.
    switch (format) {
    case PictureFormat::bitmap:
        return loadBitmap(std::move(file));
    case PictureFormat::jpeg:
        return JpegPicture::load(std::move(file));
    case PictureFormat::metafile:
    case PictureFormat::icon:
    case PictureFormat::unknown:
        break;
    }
    // Metafiles and icons are formats the program knows by name but never
    // ships, so it carries no decoder for them: such a file still has to
    // exist and be readable, and then loads as an empty picture that draws
    // nothing, the same as an empty file.
    return std::make_shared<RasterPicture>(QImage());
}

} // namespace veloran
