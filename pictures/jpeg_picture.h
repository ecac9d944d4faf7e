#pragma once

#include <QByteArray>

#include <memory>

#include "pictures/deferred_picture.h"
#include "pictures/jpeg_decoder.h"

class QFile;

namespace veloran {

// A JPEG picture: its header is read when it is loaded, its pixels are decoded
// when it is first drawn. It draws whatever the decoder made of the file: all
// of it for a file cut short (the decoder pads the missing part with grey),
// the rows before a fatal error, or nothing.
class JpegPicture : public DeferredPicture {
public:
    // Both throw UserError "JPEG error #%d" when the header is damaged.
    static std::shared_ptr<const JpegPicture> load(std::unique_ptr<QFile> file);  // an open, non-empty file, held
    static std::shared_ptr<const JpegPicture> fromBytes(QByteArray bytes);       // kept until drawn

    JpegColors colors() const { return header_.colors; }

    JpegPicture(JpegHeader header, Source source) : DeferredPicture(header.size, std::move(source), decodeJpeg), header_(header) {}

private:
    JpegHeader header_;
};

} // namespace veloran
