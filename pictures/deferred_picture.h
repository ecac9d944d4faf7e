#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QImage>

#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "pictures/errors.h"
#include "pictures/picture.h"
#include "pictures/picture_loading.h"

namespace veloran {

// A picture whose file was checked when it was loaded and whose pixels are
// decoded when it is first drawn (or prepared). Most pictures sit on pages
// the user may never open, so starting up decodes nothing. The decoded
// pixels of all pictures together are kept within a budget: those drawn
// longest ago make room and are decoded again, from the same bytes, should
// they be drawn again, so memory does not grow with the pages visited.
// A file's bytes as the program holds them: as they are, or packed.
struct HeldBytes {
    QByteArray data;
    bool packed = false;

    QByteArray unpacked() const { return packed ? qUncompress(data) : data; }
};

class DeferredPicture : public Picture {
public:
    using Source = std::function<HeldBytes()>;         // the file's bytes as loaded
    using Decoder = QImage (*)(QByteArrayView bytes);  // may throw; a null image draws nothing

    DeferredPicture(QSize size, Source source, Decoder decode)
        : size_(size), source_(std::move(source)), decode_(decode) {}
    ~DeferredPicture() override;
    DeferredPicture(const DeferredPicture&) = delete;
    DeferredPicture& operator=(const DeferredPicture&) = delete;

    QSize size() const override { return size_; }

    // The first draw decodes. Should that fail (damaged data past the
    // header, or memory ran out), the picture stays blank for good. Drawing
    // never throws.
    void draw(QPainter& painter, QPoint topLeft) const override;
    void prepare() const override { pixels(); }
    // Queues the decoding for the program's decoding threads, for a picture
    // about to be drawn: the pictures of a page being shown decode side by
    // side, in the order they are drawn, and while the window system maps
    // its window. The draw takes the pixels, waiting for them if a thread is
    // at work on them, or decoding them itself if none has taken them up yet.
    // Does nothing for a picture decoded or being decoded.
    void decodeAhead() const;

    bool decoded() const { return decoded_.has_value(); }

    // The bytes the decoded pixels of all pictures may take together;
    // returns the budget before.
    static qsizetype setDecodedBudget(qsizetype bytes);
    static qsizetype decodedBytes();

private:
    const QImage& pixels() const;
    void forget() const;

    QSize size_;
    Source source_;
    Decoder decode_;
    mutable std::optional<QImage> decoded_;
    mutable std::shared_ptr<class AheadDecoding> ahead_;  // queued or under way, from bytes of its own
    mutable bool failed_ = false;
};

// A picture file held open from its load until its bytes are read into
// memory: soon after start-up, while the program waits for the user (see
// readAheadPictureFile), or by the picture's first draw if that comes first.
// The open file keeps what it held at start-up even when it is renamed or
// removed, or its folder is, meanwhile; once read, the medium may go.
// Bytes that pack well (uncompressed bitmaps) are kept packed and unpacked
// for each decoding: held as they are, the bitmaps alone would take 15 MB.
class HeldFile {
public:
    explicit HeldFile(std::unique_ptr<QFile> file) : file_(std::move(file)) {}

    // Reads the whole file once and closes it; empty when reading fails.
    HeldBytes bytes();
    // Reads the file, if it is still unread, and keeps its bytes packed when
    // that saves at least a quarter of them.
    void readAhead();
    // Takes the bytes of `other` in place of its own when both read the
    // same, so that a file two pages load is held once.
    void shareBytesWith(const HeldFile& other);

private:
    void read();

    std::unique_ptr<QFile> file_;
    QByteArray bytes_;
    bool packed_ = false;
};

// A source that gives the bytes of a held file, and puts the file in the
// queue of files read ahead.
DeferredPicture::Source heldFileSource(std::unique_ptr<QFile> file);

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
