#pragma once

#include <QByteArray>
#include <QImage>

#include <memory>
#include <optional>

#include "app/jpeg_decoder.h"
#include "ui/picture.h"

namespace veloran {

// A JPEG file kept compressed until it is first drawn; only its header is read
// when it is loaded. The decoded pixels are kept and the file's bytes dropped.
class JpegPicture : public Picture {
public:
    // Throws UserError "JPEG error #%d" when the header is damaged.
    static std::shared_ptr<const JpegPicture> fromBytes(QByteArray bytes);

    QSize size() const override { return header_.size; }
    JpegColors colors() const { return header_.colors; }

    // Draws whatever the decoder made of the file: all of it for a file cut
    // short (the decoder pads the missing part with grey), the rows before a
    // fatal error, or nothing. Drawing never throws and never decodes twice.
    void draw(QPainter& painter, QPoint topLeft) const override;

private:
    JpegPicture(QByteArray bytes, JpegHeader header) : bytes_(std::move(bytes)), header_(header) {}

    const QImage& decoded() const;

    mutable QByteArray bytes_;
    mutable std::optional<QImage> decoded_;
    JpegHeader header_;
};

} // namespace veloran
