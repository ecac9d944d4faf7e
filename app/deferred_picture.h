#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QImage>

#include <functional>
#include <optional>

#include "app/errors.h"
#include "app/picture_loading.h"
#include "ui/picture.h"

namespace veloran {

// A picture whose file was checked when it was loaded and whose pixels are
// decoded when it is first drawn, then kept. Most pictures sit on pages the
// user may never open, so starting up reads only their headers.
class DeferredPicture : public Picture {
public:
    using Source = std::function<QByteArray()>;        // the file's bytes; may throw
    using Decoder = QImage (*)(QByteArrayView bytes);  // may throw; a null image draws nothing

    DeferredPicture(QSize size, Source source, Decoder decode)
        : size_(size), source_(std::move(source)), decode_(decode) {}

    QSize size() const override { return size_; }

    // The first draw reads and decodes. Should that fail (the file was changed
    // since it was loaded, or memory ran out), the picture stays blank.
    // Drawing never throws and never decodes twice.
    void draw(QPainter& painter, QPoint topLeft) const override;

private:
    QSize size_;
    mutable Source source_;  // dropped once decoded
    Decoder decode_;
    mutable std::optional<QImage> decoded_;
};

// A source that reads the file at `path` again when the picture is drawn.
DeferredPicture::Source fileSource(const QString& path);

// Parses the headers of an open file from its first bytes (enough for the
// longest bitmap header with a full palette, or a JPEG's markers up to its
// first scan), read into a buffer of their own so that checking a picture
// allocates nothing; when the headers run past those bytes, from the whole
// file, so an unusually long header is not taken for a damaged one.
template <class Parse>
auto parseHeaders(QFile& file, Parse parse)
{
    char head[4096];
    const qint64 length = file.read(head, sizeof head);
    if (length < 0)
        throwStreamReadError();
    try {
        return parse(QByteArrayView(head, length));
    } catch (const UserError&) {
        if (length == file.size())
            throw;
    }
    file.seek(0);
    const QByteArray whole = readFromFile(file);
    return parse(QByteArrayView(whole));
}

} // namespace veloran
