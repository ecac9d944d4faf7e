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

// The first bytes of an open file, enough for the headers of the program's
// formats: the longest bitmap header with a full palette, or the markers of a
// JPEG up to its first scan.
QByteArray headerBytes(QFile& file);

// Parses headers from `headerBytes`; when they run past those bytes, from the
// whole file, so an unusually long header is not taken for a damaged one.
template <class Parse>
auto parseHeaders(QFile& file, Parse parse)
{
    const QByteArray head = headerBytes(file);
    try {
        return parse(QByteArrayView(head));
    } catch (const UserError&) {
        if (head.size() == file.size())
            throw;
    }
    file.seek(0);
    const QByteArray whole = readFromFile(file);
    return parse(QByteArrayView(whole));
}

} // namespace veloran
