#include "pictures/deferred_picture.h"

#include <QPainter>
#include <QThreadPool>

#include <atomic>
#include <deque>
#include <list>
#include <utility>
#include <vector>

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

// A decoding queued ahead of the draw: whoever comes first, a decoding
// thread or the draw, does it; the other takes the result.
class AheadDecoding {
public:
    AheadDecoding(HeldBytes held, DeferredPicture::Decoder decode) : held_(std::move(held)), decode_(decode) {}

    void run()
    {
        if (claimed_.exchange(true))
            return;
        try {
            result_.set_value(decode_(held_.unpacked()));
        } catch (...) {
            result_.set_exception(std::current_exception());
        }
        held_ = {};
    }

    // Throws what the decoding threw.
    QImage take()
    {
        run();
        return pixels_.get();
    }

private:
    std::atomic<bool> claimed_{false};
    HeldBytes held_;
    DeferredPicture::Decoder decode_;
    std::promise<QImage> result_;
    std::future<QImage> pixels_ = result_.get_future();
};

namespace {

// As many threads as cores, kept for the program's life: starting one for
// each picture cost more than decoding a small one.
struct DecodingThreads : QThreadPool {
    DecodingThreads() { setExpiryTimeout(-1); }
};

QThreadPool& decodingThreads()
{
    static DecodingThreads threads;
    return threads;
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
        decoded_ = ahead_ ? std::exchange(ahead_, nullptr)->take() : decode_(source_().unpacked());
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

void DeferredPicture::decodeAhead() const
{
    if (decoded_ || failed_ || ahead_)
        return;
    try {
        // The bytes are taken here, on the program's thread: the decoding
        // shares nothing with it but its own copy.
        auto decoding = std::make_shared<AheadDecoding>(source_(), decode_);
        decodingThreads().start([decoding] { decoding->run(); });
        ahead_ = std::move(decoding);
    } catch (...) {
        // No thread to be had: the draw decodes.
    }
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

void HeldFile::read()
{
    if (!file_)
        return;
    try {
        if (file_->seek(0))
            bytes_ = readFromFile(*file_);
    } catch (const UserError&) {
        // The medium went away before the file was read: blank.
    }
    file_.reset();
}

HeldBytes HeldFile::bytes()
{
    read();
    return {bytes_, packed_};
}

void HeldFile::readAhead()
{
    if (!file_)
        return;
    read();
    // The bitmaps are drawings with large plain areas; zlib's default level
    // packs them a tenth smaller than its fastest, in a few milliseconds.
    QByteArray packed = qCompress(bytes_, 6);
    if (!packed.isEmpty() && packed.size() <= bytes_.size() / 4 * 3) {
        packed.squeeze();  // qCompress leaves room for the unpacked size
        bytes_ = std::move(packed);
        packed_ = true;
    } else {
        bytes_.squeeze();  // reading leaves room for more: these bytes are held for good
    }
}

void HeldFile::shareBytesWith(const HeldFile& other)
{
    if (!file_ && !other.file_ && packed_ == other.packed_ && bytes_ == other.bytes_)
        bytes_ = other.bytes_;  // one copy, shared
}

DeferredPicture::Source heldFileSource(std::unique_ptr<QFile> file)
{
    auto held = std::make_shared<HeldFile>(std::move(file));
    readAheadQueue().push_back(held);
    return [held] { return held->bytes(); };
}

bool readAheadPictureFile()
{
    // The files read ahead so far, for a file that several pages load.
    static std::vector<std::weak_ptr<HeldFile>> read;
    auto& queue = readAheadQueue();
    while (!queue.empty()) {
        const std::shared_ptr<HeldFile> held = queue.front().lock();
        queue.pop_front();
        if (held) {
            held->readAhead();
            std::erase_if(read, [](const auto& file) { return file.expired(); });
            for (const auto& file : read)
                held->shareBytesWith(*file.lock());
            read.push_back(held);
            return !queue.empty();
        }
    }
    return false;
}

} // namespace veloran
