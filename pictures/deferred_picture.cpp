#include "pictures/deferred_picture.h"

#include <QPainter>

#include <deque>
#include <list>
#include <utility>

namespace veloran {

namespace {

// The held files not read yet, oldest first.
std::deque<std::weak_ptr<HeldFile>>& readAheadQueue()
{
    static std::deque<std::weak_ptr<HeldFile>> queue;
    return queue;
}

} // namespace

namespace {

// The pictures holding decoded pixels, the one drawn last first, and the
// bytes they hold.
struct DecodedPictures {
    std::list<const DeferredPicture*> recent;
    qsizetype bytes = 0;
    // A page of photos (about 3 MB) and more: the pages shown recently keep
    // theirs, while all the program's pictures decoded would take 50 MB.
    qsizetype budget = qsizetype(12) << 20;
};

DecodedPictures& decodedPictures()
{
    static DecodedPictures pictures;
    return pictures;
}

} // namespace

DeferredPicture::~DeferredPicture()
{
    forget();
}

void DeferredPicture::forget() const
{
    if (!decoded_)
        return;
    DecodedPictures& all = decodedPictures();
    all.recent.remove(this);
    all.bytes -= decoded_->sizeInBytes();
    decoded_.reset();
}

const QImage& DeferredPicture::pixels() const
{
    static const QImage blank;
    if (failed_)
        return blank;
    DecodedPictures& all = decodedPictures();
    if (decoded_) {
        if (all.recent.front() != this) {
            all.recent.remove(this);
            all.recent.push_front(this);
        }
        return *decoded_;
    }
    try {
        decoded_ = decode_(source_());
    } catch (...) {
        // Damaged past its header, or out of memory: blank.
        failed_ = true;
        return blank;
    }
    all.recent.push_front(this);
    all.bytes += decoded_->sizeInBytes();
    // The pictures drawn longest ago make room, never the one just decoded.
    while (all.bytes > all.budget && all.recent.size() > 1)
        all.recent.back()->forget();
    return *decoded_;
}

void DeferredPicture::draw(QPainter& painter, QPoint topLeft) const
{
    const QImage& image = pixels();
    if (!image.isNull())
        painter.drawImage(topLeft, image);
}

qsizetype DeferredPicture::setDecodedBudget(qsizetype bytes)
{
    return std::exchange(decodedPictures().budget, bytes);
}

qsizetype DeferredPicture::decodedBytes()
{
    return decodedPictures().bytes;
}

const QByteArray& HeldFile::bytes()
{
    if (file_) {
        try {
            if (file_->seek(0))
                bytes_ = readFromFile(*file_);
        } catch (const UserError&) {
            // The medium went away before the file was read: blank.
        }
        file_.reset();
    }
    return bytes_;
}

DeferredPicture::Source heldFileSource(std::unique_ptr<QFile> file)
{
    auto held = std::make_shared<HeldFile>(std::move(file));
    readAheadQueue().push_back(held);
    return [held] { return held->bytes(); };
}

bool readAheadPictureFile()
{
    auto& queue = readAheadQueue();
    while (!queue.empty()) {
        const std::shared_ptr<HeldFile> held = queue.front().lock();
        queue.pop_front();
        if (held) {
            held->bytes();
            return !queue.empty();
        }
    }
    return false;
}

} // namespace veloran
