#include "app/deferred_picture.h"

#include <QPainter>

#include <deque>

namespace veloran {

namespace {

// The held files not read yet, oldest first.
std::deque<std::weak_ptr<HeldFile>>& readAheadQueue()
{
    static std::deque<std::weak_ptr<HeldFile>> queue;
    return queue;
}

} // namespace

void DeferredPicture::draw(QPainter& painter, QPoint topLeft) const
{
    if (!decoded_) {
        decoded_ = QImage();
        try {
            decoded_ = decode_(source_());
        } catch (...) {
            // Damaged past its header, or out of memory: blank.
        }
        source_ = nullptr;
    }
    if (!decoded_->isNull())
        painter.drawImage(topLeft, *decoded_);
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
