#pragma once

#include <QByteArray>

#include <memory>

#include "app/deferred_picture.h"
#include "app/jpeg_decoder.h"

namespace veloran {

// A JPEG picture: its header is read when it is loaded, its pixels are decoded
// when it is first drawn. It draws whatever the decoder made of the file: all
// of it for a file cut short (the decoder pads the missing part with grey),
// the rows before a fatal error, or nothing.
class JpegPicture : public DeferredPicture {
public:
    // The whole file's bytes, kept until drawn. Throws UserError
    // "JPEG error #%d" when the header is damaged.
    static std::shared_ptr<const JpegPicture> fromBytes(QByteArray bytes);

    JpegColors colors() const { return header_.colors; }

    JpegPicture(JpegHeader header, QByteArray bytes)
        : DeferredPicture(header.size, std::move(bytes), decodeJpeg), header_(header) {}

private:
    JpegHeader header_;
};

} // namespace veloran
