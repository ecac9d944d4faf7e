/*
 * Checks how picture files are loaded, held and drawn, by writing small files into temporary
 * folders and reading them back. loadPictureFile takes two paths: the written one supplies the
 * extension and the text of error messages, while the other says where the bytes really are. A
 * table of cases covers the expected errors and sizes. Later tests follow the bytes after the
 * load, through readAheadPictureFile and HeldFile, to packed, shared or decoded data.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <cstdio>
#include <sys/stat.h>
#include <jpeglib.h>
#include <jerror.h>

#include "pictures/deferred_picture.h"
#include "pictures/errors.h"
#include "pictures/picture_loading.h"
#include "support/picture_fixtures.h"

namespace veloran {
namespace {

using fixtures::BmpSpec;

struct LoadCase {
    const char* name;
    QString writtenPath;
    std::optional<QByteArray> content; // no file at all when empty
    QString expectedMessage;           // empty: the load succeeds...
    QSize expectedSize;                // ...with this size
    bool folderMissing = false;
};

QByteArray smallJpeg() { return fixtures::encodeJpeg(fixtures::testCard(24, 16)); }

// Nothing here pads the pixels or checks them against the size, so a caller can make the header
// promise more than the file holds: the 4 x 4 case passes 12 bytes where 48 are needed.
BmpSpec bitmap24(int width, int height, QByteArray pixels)
{
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.pixels = std::move(pixels);
    return spec;
}

QByteArray bmp(const BmpSpec& spec) { return fixtures::makeBmp(spec); }

// Starts from a valid 2 x 1 bitmap and lets the caller alter it before it is encoded, so that a
// case differs from a good file just by the fields it names.
QByteArray bmpWith(auto change)
{
    BmpSpec spec = bitmap24(2, 1, fixtures::bmpRows({QByteArray(6, '\x7F')}));
    change(spec);
    return fixtures::makeBmp(spec);
}

// The number comes from libjpeg's own header, so the expected texts follow the library the tests
// are built with.
QString jpegError(int code) { return QStringLiteral("JPEG error #%1").arg(code); }

// A comment segment right after the start marker pushes the frame header
// `length` bytes further into the file.
QByteArray withCommentFirst(const QByteArray& jpeg, int length)
{
    QByteArray comment("\xFF\xFE");
    // The length field is big-endian and counts its own two bytes: 9000 gives 9002, stored as 0x23
    // 0x2A. It has 16 bits, so length must not exceed 65533.
    comment.append(char((length + 2) >> 8)).append(char((length + 2) & 0xFF)).append(QByteArray(length, 'x'));
    return jpeg.left(2) + comment + jpeg.mid(2);
}

std::vector<LoadCase> loadCases()
{
    const QString invalid = QStringLiteral("Bitmap image is not valid");
    const QString streamError = QStringLiteral("Stream read error");
    const QByteArray goodBmp = bmp(bitmap24(2, 1, fixtures::bmpRows({QByteArray(6, '\x7F')})));
    // Some cuts depend on offsets: the file header takes 14 bytes and both headers together 54, so
    // 9 bytes end in the first and 30 in the second. A full 8-bit palette adds 1024 bytes, of
    // which a cut at 60 leaves six. The 9000-byte comment is cut at 6000, before any frame header.
    // A JPEG loads once its header is good, even if the rest is cut off, while a bitmap short of
    // pixels is refused.
    return {
        {"missing file", "data\\uvod003.jpg", std::nullopt, "Cannot open file data\\uvod003.jpg", {}},
        {"missing folder", "nowhere\\audio001.bmp", std::nullopt, "Cannot open file nowhere\\audio001.bmp", {}, true},
        {"unknown extension", "data\\uvod001.gif", smallJpeg(), "Unknown picture file extension (.gif)", {}},
        {"no extension", "data\\uvod001", smallJpeg(), "Unknown picture file extension (.)", {}},
        {"capital JPG", "data\\UVOD001.JPG", smallJpeg(), {}, {24, 16}},
        {"jpeg spelled out", "data\\uvod001.jpeg", smallJpeg(), {}, {24, 16}},
        {"capital BMP", "data\\fyzika001.Bmp", goodBmp, {}, {2, 1}},
        {"empty JPEG", "data\\uvod002.jpg", QByteArray(), {}, {0, 0}},
        {"empty bitmap", "data\\audio002.bmp", QByteArray(), {}, {0, 0}},
        {"icon loads empty", "data\\logo.ico", goodBmp, {}, {0, 0}},
        {"missing metafile", "data\\logo.wmf", std::nullopt, "Cannot open file data\\logo.wmf", {}},
        {"bitmap cut in its file header", "data\\a.bmp", goodBmp.left(9), streamError, {}},
        {"bitmap cut in its info header", "data\\a.bmp", goodBmp.left(30), streamError, {}},
        {"bitmap header lies about its size", "data\\a.bmp", bmp(bitmap24(4, 4, fixtures::bmpRows({QByteArray(12, 0)}))), streamError, {}},
        {"pixel offset past the end", "data\\a.bmp", bmpWith([](BmpSpec& s) { s.pixelOffset = 4000; }).left(80), streamError, {}},
        {"palette past the end", "data\\a.bmp", bmpWith([](BmpSpec& s) { s.bitCount = 8; s.pixelOffset = 54 + 1024; }).left(60), streamError, {}},
        {"run-length data shorter than declared", "data\\a.bmp", bmpWith([](BmpSpec& s) { s.bitCount = 8; s.compression = 1; s.imageSize = 500; s.colorsUsed = 2; s.palette = {0, 0}; }), streamError, {}},
        {"bad signature", "data\\a.bmp", bmpWith([](BmpSpec& s) { s.signature = "MB"; }), invalid, {}},
        {"text file", "data\\a.bmp", QByteArray("This is not a picture at all."), invalid, {}},
        {"unknown header size", "data\\a.bmp", bmpWith([](BmpSpec& s) { s.headerSize = 20; }), invalid, {}},
        {"zero width", "data\\a.bmp", bmpWith([](BmpSpec& s) { s.width = 0; }), invalid, {}},
        {"negative width", "data\\a.bmp", bmpWith([](BmpSpec& s) { s.width = -2; }), invalid, {}},
        {"zero height", "data\\a.bmp", bmpWith([](BmpSpec& s) { s.height = 0; }), invalid, {}},
        {"two planes", "data\\a.bmp", bmpWith([](BmpSpec& s) { s.planes = 2; }), invalid, {}},
        {"seven bits", "data\\a.bmp", bmpWith([](BmpSpec& s) { s.bitCount = 7; }), invalid, {}},
        {"unknown compression", "data\\a.bmp", bmpWith([](BmpSpec& s) { s.compression = 9; }), invalid, {}},
        {"RLE8 on 24 bits", "data\\a.bmp", bmpWith([](BmpSpec& s) { s.compression = 1; }), invalid, {}},
        {"top-down RLE", "data\\a.bmp", bmpWith([](BmpSpec& s) { s.bitCount = 8; s.compression = 1; s.height = -1; }), invalid, {}},
        {"60000 x 60000 bitmap", "data\\a.bmp", bmpWith([](BmpSpec& s) { s.width = s.height = 60000; }), invalid, {}},
        {"60000 x 60000 RLE bitmap", "data\\a.bmp", bmpWith([](BmpSpec& s) { s.width = s.height = 60000; s.bitCount = 8; s.compression = 1; s.pixels = "\0\1"; }), invalid, {}},
        {"JPEG with a text header", "data\\a.jpg", QByteArray("GIF89a, or so it says"), jpegError(JERR_NO_SOI), {}},
        {"JPEG with an empty frame", "data\\a.jpg", fixtures::withJpegSize(smallJpeg(), 24, 0), jpegError(JERR_EMPTY_IMAGE), {}},
        {"JPEG cut in its header", "data\\a.jpg", smallJpeg().left(smallJpeg().indexOf("\xFF\xC0")), jpegError(JERR_NO_IMAGE), {}},
        {"JPEG cut after a good header", "data\\a.jpg", fixtures::cutAfterHeader(smallJpeg()), {}, {24, 16}},
        {"JPEG header far into the file", "data\\a.jpg", withCommentFirst(smallJpeg(), 9000), {}, {24, 16}},
        {"JPEG cut in a long header", "data\\a.jpg", withCommentFirst(smallJpeg(), 9000).left(6000), jpegError(JERR_NO_IMAGE), {}},
        {"60000 x 60000 JPEG", "data\\a.jpg", fixtures::withJpegSize(smallJpeg(), 60000, 60000), jpegError(JERR_IMAGE_TOO_BIG), {}},
    };
}

// Each case writes its file, loads it through the same call the pages use,
// and draws whatever loaded.
TEST(PictureLoading, FailureTable)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    int index = 0;
    for (const LoadCase& row : loadCases()) {
        SCOPED_TRACE(row.name);
        // Each case gets its own folder, so no file is left over from the one before. The file on
        // disk has no extension, so the extension rules can be working only from the written path.
        const QString fileSystemPath = directory.filePath(QStringLiteral("case%1/picture").arg(index++));
        if (!row.folderMissing)
            QDir().mkpath(QFileInfo(fileSystemPath).path());
        if (row.content) {
            QFile file(fileSystemPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // Leaving this block closes the file, which flushes it before the load opens it.
            file.write(*row.content);
        }
        try {
            const std::shared_ptr<const Picture> picture = loadPictureFile(row.writtenPath, fileSystemPath);
            ASSERT_TRUE(row.expectedMessage.isEmpty()) << "loaded, expected " << row.expectedMessage.toStdString();
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->size(), row.expectedSize);
            // There is room for a 24 x 16 picture at (3, 3). The result is not compared; what
            // counts is that draw throws no UserError, which would land in the catch below and
            // fail against the empty message.
            QImage canvas(40, 40, QImage::Format_RGB32);
            QPainter painter(&canvas);
            picture->draw(painter, {3, 3});
        } catch (const UserError& error) {
            EXPECT_EQ(error.message(), row.expectedMessage);
        }
    }
}

// Loading checks the headers and holds the file open; its bytes are read
// while the program waits for the user after start-up, or on the first draw
// if that comes sooner. A file changed after it was read, or gone with its
// folder (an unplugged stick) after it was loaded, still draws as it was.
TEST(PictureLoading, PixelsAreTheFileAsItWasWhenLoaded)
{
    const QImage card = fixtures::testCard(24, 16);
    const struct {
        const char* writtenPath;
        QByteArray content;
        // The bitmap rows store blue, green, red, so the bytes 10 20 F0 (hex) are expected as red
        // F0, green 20, blue 10.
        QRgb expected;  // at (1, 0)
    } files[] = {
        {"data\\a.jpg", fixtures::encodeJpeg(card), card.pixel(1, 0)},
        {"data\\a.bmp", bmp(bitmap24(2, 1, fixtures::bmpRows({QByteArray("\x10\x20\xF0\x10\x20\xF0", 6)}))), qRgb(0xF0, 0x20, 0x10)},
        // Plain enough to be held packed once read ahead.
        {"data\\b.bmp", bmp(bitmap24(64, 64, QByteArray("\x10\x20\xF0", 3).repeated(64 * 64))), qRgb(0xF0, 0x20, 0x10)},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.writtenPath);
        QTemporaryDir directory;
        ASSERT_TRUE(directory.isValid());
        const QString folder = directory.filePath(QStringLiteral("data"));
        const QString path = folder + QStringLiteral("/picture");
        // Makes the folder if it is not there, because the test renames it away before writing
        // again. Truncating rewrites an existing file in place, so a handle already open on it
        // would read the new bytes.
        const auto write = [&](const QByteArray& bytes) {
            ASSERT_TRUE(QDir().mkpath(folder));
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(bytes);
        };
        const auto drawn = [](const Picture& picture) {
            QImage canvas(30, 20, QImage::Format_RGB32);
            canvas.fill(Qt::magenta);
            QPainter painter(&canvas);
            picture.draw(painter, {0, 0});
            return canvas.pixel(1, 0);
        };

        write(file.content);
        const auto drawnAtOnce = loadPictureFile(file.writtenPath, path);
        // Loaded while the file exists but not drawn until it is gone. It has to be a load of its
        // own, as the first picture is decoded by its draw.
        const auto drawnAfterRemoval = loadPictureFile(file.writtenPath, path);
        const QRgb pixel = drawn(*drawnAtOnce);
        // JPEG is lossy, so a decoded channel may be off by a little; the later checks compare
        // exactly with this pixel.
        EXPECT_NEAR(qRed(pixel), qRed(file.expected), 12);
        EXPECT_NEAR(qGreen(pixel), qGreen(file.expected), 12);
        EXPECT_NEAR(qBlue(pixel), qBlue(file.expected), 12);

        // On POSIX systems an open file stays readable after its name is removed, which lets the
        // undrawn picture still find its bytes.
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral("-unplugged")));
        EXPECT_EQ(drawn(*drawnAfterRemoval), pixel) << "drawn as loaded, though the folder is gone";

        write(file.content);
        const auto drawnAfterAChange = loadPictureFile(file.writtenPath, path);
        // Runs until nothing is left to read. Without it the picture would still depend on the
        // file that the next write overwrites.
        while (readAheadPictureFile()) {
        }
        write("This is no longer a picture.");
        EXPECT_EQ(drawn(*drawnAfterAChange), pixel) << "drawn as read ahead, not as changed";
        EXPECT_EQ(drawn(*drawnAtOnce), pixel) << "the decoded pixels are kept";
    }
}

// Bytes from a fixed sequence that no packer can shorten.
QByteArray noise(int length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    quint32 state = 12345;
    for (char& byte : bytes) {
        // The arithmetic wraps at 32 bits and the top byte is taken, as the low bits of such a
        // generator repeat quickly. The fixed start gives the same bytes on each run; the first is
        // 5, from a state of 87628868.
        state = state * 1664525u + 1013904223u;
        byte = char(state >> 24);
    }
    return bytes;
}

// Writes a file into the folder and opens it for reading, as a load holds it.
std::unique_ptr<QFile> writtenAndOpened(const QTemporaryDir& directory, const QString& name, const QByteArray& content)
{
    const QString path = directory.filePath(name);
    QFile out(path);
    // EXPECT instead of ASSERT, since ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content);
    out.close();
    auto in = std::make_unique<QFile>(path);
    EXPECT_TRUE(in->open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    return in;
}

// Read ahead, a file is kept packed when that saves a quarter of it: plain
// bitmaps do, coded photo data does not. Either way the bytes given back are
// the file's, and they are held without room to spare.
TEST(PictureLoading, FilesThatPackWellAreHeldPacked)
{
    // The plain bitmap has 64 x 64 x 3 = 12288 pixel bytes of one repeated colour, far past the
    // quarter that must be saved; the noise does not shrink, and an empty file has nothing to
    // save.
    const struct {
        const char* name;
        QByteArray content;
        bool packed;
    } files[] = {
        {"plain bitmap", bmp(bitmap24(64, 64, QByteArray("\x10\x20\xF0", 3).repeated(64 * 64))), true},
        {"noise, like a photo's coded data", noise(8192), false},
        {"empty", QByteArray(), false},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        QTemporaryDir directory;
        ASSERT_TRUE(directory.isValid());
        HeldFile held(writtenAndOpened(directory, QStringLiteral("picture"), file.content));
        held.readAhead();
        const HeldBytes bytes = held.bytes();
        EXPECT_EQ(bytes.packed, file.packed);
        EXPECT_LE(bytes.data.size(), file.content.size());
        // A byte array may keep spare capacity after it has grown or been cut down; equal capacity
        // and size show that none is left.
        EXPECT_EQ(bytes.data.capacity(), bytes.data.size());
        EXPECT_EQ(bytes.unpacked(), file.content);
    }
}

// A file that two pages load is held once after reading ahead; files that
// read differently each keep their own bytes.
TEST(PictureLoading, FileLoadedTwiceIsHeldOnce)
{
    const QByteArray plain = bmp(bitmap24(64, 64, QByteArray("\x10\x20\xF0", 3).repeated(64 * 64)));
    const QByteArray coded = noise(8192);
    QByteArray recoded = coded;
    // One flipped bit keeps the length equal, so an implementation that matched files by length
    // alone would share them and fail this case.
    recoded[100] = char(recoded[100] ^ 1);
    const struct {
        const char* name;
        QByteArray first, second;
        bool shared;
    } cases[] = {
        {"the same bitmap, held packed", plain, plain, true},
        {"the same photo data", coded, coded, true},
        {"two photos of one length", coded, recoded, false},
    };
    for (const auto& pair : cases) {
        SCOPED_TRACE(pair.name);
        QTemporaryDir directory;
        ASSERT_TRUE(directory.isValid());
        const DeferredPicture::Source first = heldFileSource(writtenAndOpened(directory, QStringLiteral("a"), pair.first));
        const DeferredPicture::Source second = heldFileSource(writtenAndOpened(directory, QStringLiteral("b"), pair.second));
        while (readAheadPictureFile()) {
        }
        // Compares addresses, not contents: equal pointers mean that both sources hand out the
        // same storage. Both temporaries live until the end of the expression, so one cannot reuse
        // memory the other has just released.
        EXPECT_EQ(first().data.constData() == second().data.constData(), pair.shared);
        EXPECT_EQ(first().unpacked(), pair.first);
        EXPECT_EQ(second().unpacked(), pair.second);
    }
}

TEST(PictureLoading, ErrorBoxTextKeepsTheParenthesis)
{
    // A text that ends in a parenthesis is left alone, while the next one gets its full stop even
    // after a file extension.
    EXPECT_EQ(withFullStop("Unknown picture file extension (.gif)"), "Unknown picture file extension (.gif)");
    EXPECT_EQ(withFullStop("Cannot open file data\\uvod003.jpg"), "Cannot open file data\\uvod003.jpg.");
}

TEST(PictureLoading, OnlyARegularFileOpens)
{
    QTemporaryDir directory;
    const QString pipe = directory.filePath(QStringLiteral("pipe.jpg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A pipe would keep the opening waiting for a writer that never comes.
    for (const QString& path : {directory.path(), pipe}) {
        try {
            // The written path is a good JPEG name, so the refusal can come only from what lies at
            // the real path; the message still names the written one.
            loadPictureFile("data\\uvod001.jpg", path);
            ADD_FAILURE() << path.toStdString() << " loaded as a picture";
        } catch (const UserError& error) {
            EXPECT_EQ(error.message(), "Cannot open file data\\uvod001.jpg");
        }
    }
}

TEST(PictureLoading, ARunLengthBitmapHoldsNoPixelsUntilItIsDrawn)
{
    // A few bytes can announce a picture of many megabytes.
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("big.bmp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bmpWith([](BmpSpec& s) {
        // This announces 9,000,000 pixels in a file whose pixel stream is two bytes long.
        s.width = s.height = 3000;
        s.bitCount = 8;
        s.compression = 1;
        // The length is given because the data starts with a zero byte, where a plain C string
        // would end.
        s.pixels = QByteArray("\0\1", 2);  // end of bitmap at once
    }));
    file.close();
    const std::shared_ptr<const Picture> picture = loadPictureFile("data\\big.bmp", path);
    EXPECT_EQ(picture->size(), QSize(3000, 3000));
    const auto* deferred = dynamic_cast<const DeferredPicture*>(picture.get());
    ASSERT_NE(deferred, nullptr);
    // The size checked above is known without decoding, and nothing has been drawn yet, so the
    // picture must still be undecoded.
    EXPECT_FALSE(deferred->decoded());
}

} // namespace
} // namespace veloran
