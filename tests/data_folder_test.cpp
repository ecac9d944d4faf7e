// The build renders data/ from art/pictures.tsv; these tests hold the folder to
// that list: every file there, in its real format, at its listed size, not
// blank, and nothing else beside them.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <set>

#include <jpeglib.h>

namespace {

// One line of the manifest: a file name within data/, then the width and height in pixels,
// separated by tabs.
struct ListedPicture {
    QString fileName;
    int width = 0;
    int height = 0;
};

// What a file turned out to be.
struct Probe {
    QString problem;  // empty when the file is sound
    int width = 0;
    int height = 0;
    int colours = 0;  // distinct colours seen in a sample of pixels
};

// The folder of the test executable, not the working directory, so the tests can be started from
// anywhere as long as art/ and data/ lie beside the executable.
QString buildFolder()
{
    return QCoreApplication::applicationDirPath();
}

// Never fails outright. A manifest that cannot be opened gives an empty list, and a missing or
// unreadable number becomes 0; the tests turn both into failures by checking the count and asking
// for sizes above 0. Blank lines and lines starting with # are skipped.
QList<ListedPicture> readManifest()
{
    QList<ListedPicture> pictures;
    QFile file(buildFolder() + QStringLiteral("/art/pictures.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return pictures;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        pictures.append({fields.value(0), fields.value(1).toInt(), fields.value(2).toInt()});
    }
    return pictures;
}

// Goes from the last byte down, so the first byte ends up lowest: 36 00 00 00 in hex gives 54.
// Size may be at most 4, and the caller has to make sure that offset + size lies within the bytes.
quint32 littleEndian(const QByteArray& bytes, int offset, int size)
{
    quint32 value = 0;
    // Plain char may be signed; without the cast a byte such as 0xFF would widen to all ones and
    // wipe out the bytes gathered before it.
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

// Works in stages, each of which the next relies on: enough bytes for the 54-byte header, then the
// header fields, then the file size, and only then the pixels. The first fault ends the probe.
Probe probeBmp(const QByteArray& bytes)
{
    Probe probe;
    if (bytes.size() < 54 || !bytes.startsWith("BM")) {
        probe.problem = QStringLiteral("no bitmap signature");
        return probe;
    }
    const quint32 pixelOffset = littleEndian(bytes, 10, 4);
    probe.width = static_cast<int>(littleEndian(bytes, 18, 4));
    // A top-down bitmap stores a negative height; the cast to int brings the sign back, and the
    // check below then turns the file away.
    probe.height = static_cast<int>(littleEndian(bytes, 22, 4));  // positive: bottom-up
    // Rows are padded to a multiple of 4 bytes. A width of 5 needs 15 bytes and takes (15 + 3) / 4
    // * 4 = 16; a width of 4 needs 12 and stays at 12.
    const quint32 rowSize = (static_cast<quint32>(probe.width) * 3 + 3) / 4 * 4;
    if (littleEndian(bytes, 14, 4) != 40 || littleEndian(bytes, 26, 2) != 1 || littleEndian(bytes, 28, 2) != 24
        || littleEndian(bytes, 30, 4) != 0 || pixelOffset != 54 || probe.width <= 0 || probe.height <= 0) {
        probe.problem = QStringLiteral("not a plain 24-bit bottom-up bitmap");
        return probe;
    }
    // The size field must equal the real length, which catches a file cut by even a few bytes. The
    // second condition catches a header whose picture needs more data than the file holds; it is
    // computed in 64 bits so that large sizes do not wrap.
    if (littleEndian(bytes, 2, 4) != static_cast<quint32>(bytes.size())
        || static_cast<quint64>(bytes.size()) < pixelOffset + static_cast<quint64>(rowSize) * probe.height) {
        probe.problem = QStringLiteral("file size does not match the header");
        return probe;
    }
    // Looks at every third pixel of every third row, which is enough to tell a drawn picture from
    // a blank one.
    std::set<quint32> colours;
    for (int y = 0; y < probe.height; y += 3)
        for (int x = 0; x < probe.width; x += 3)
            colours.insert(littleEndian(bytes, static_cast<int>(pixelOffset + y * rowSize + x * 3), 3));
    probe.colours = static_cast<int>(colours.size());
    return probe;
}

// The manager has to stay the first member: libjpeg hands back only a pointer to it, and
// jpegFailed casts that pointer to the whole struct to reach the jump buffer.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg does not expect error_exit to return, and its default handler ends the process. The jump
// leads back to the setjmp in probeJpeg instead, so one bad file becomes a reported problem.
void jpegFailed(j_common_ptr decoder)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(decoder->err)->jump, 1);
}

// Counts warnings (level -1) without printing them; trace messages are dropped.
void jpegQuiet(j_common_ptr decoder, int level)
{
    if (level < 0)
        ++decoder->err->num_warnings;
}

// Decodes the whole file, so a sound header over broken data still fails.
Probe probeJpeg(const QByteArray& bytes)
{
    Probe probe;
    if (!bytes.startsWith("\xFF\xD8")) {
        probe.problem = QStringLiteral("no JPEG start-of-image marker");
        return probe;
    }
    jpeg_decompress_struct decoder{};
    JpegErrors errors{};
    decoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegFailed;
    errors.manager.emit_message = jpegQuiet;
    std::set<quint32> colours;
    // setjmp gives 0 when first reached and 1 when jpegFailed jumps back. It has to come before
    // the first decoder call, since that call can already fail.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&decoder);
        probe.problem = QStringLiteral("JPEG data does not decode");
        return probe;
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&decoder, TRUE);
    // Must stand between reading the header, which picks a default, and starting the decoder,
    // which fixes the output format. With RGB each pixel takes 3 bytes, greyscale files included,
    // and the row buffer is sized for that.
    decoder.out_color_space = JCS_RGB;
    jpeg_start_decompress(&decoder);
    QByteArray row(static_cast<int>(decoder.output_width * 3), '\0');
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW rows[] = {reinterpret_cast<JSAMPROW>(row.data())};
        // Noted before the read, because reading a line moves output_scanline on. The lines that
        // are not sampled are still decoded, as damage may sit in any of them.
        const bool sampled = decoder.output_scanline % 3 == 0;
        jpeg_read_scanlines(&decoder, rows, 1);
        // A step of 9 bytes is three pixels, the same sampling as for bitmaps.
        for (int x = 0; sampled && x + 2 < row.size(); x += 9)
            colours.insert(littleEndian(row, x, 3));
    }
    probe.width = static_cast<int>(decoder.output_width);
    probe.height = static_cast<int>(decoder.output_height);
    // A truncated file decodes with a warning instead of an error.
    if (errors.manager.num_warnings > 0)
        probe.problem = QStringLiteral("JPEG data is damaged");
    // Allowed only once all lines have been read; libjpeg treats an earlier finish as an error.
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    probe.colours = static_cast<int>(colours.size());
    return probe;
}

// The name alone picks the probe, so a JPEG stored as .bmp fails on its signature. The extension
// has to be in lower case.
Probe probeFile(const QString& fileName, const QByteArray& bytes)
{
    if (fileName.endsWith(QLatin1String(".jpg")))
        return probeJpeg(bytes);
    if (fileName.endsWith(QLatin1String(".bmp")))
        return probeBmp(bytes);
    return {QStringLiteral("neither .jpg nor .bmp")};
}

// A missing file and an empty one both come back as empty bytes; callers treat the two alike.
QByteArray readData(const QString& fileName)
{
    QFile file(buildFolder() + QStringLiteral("/data/") + fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DataFolderTest, ManifestListsEachPictureOnce)
{
    const QList<ListedPicture> pictures = readManifest();
    ASSERT_EQ(pictures.size(), 188) << "the pages load 188 distinct files";
    QSet<QString> names;
    for (const ListedPicture& picture : pictures) {
        SCOPED_TRACE(picture.fileName.toStdString());
        EXPECT_FALSE(names.contains(picture.fileName));
        names.insert(picture.fileName);
        EXPECT_TRUE(picture.fileName.endsWith(QLatin1String(".jpg")) || picture.fileName.endsWith(QLatin1String(".bmp")));
        EXPECT_GT(picture.width, 0);
        EXPECT_GT(picture.height, 0);
    }
}

TEST(DataFolderTest, EveryListedFileHasItsFormatAndSize)
{
    const QList<ListedPicture> pictures = readManifest();
    // Without this an unreadable manifest would leave the loop with nothing to do, and the test
    // would pass.
    ASSERT_FALSE(pictures.isEmpty());
    for (const ListedPicture& picture : pictures) {
        SCOPED_TRACE(picture.fileName.toStdString());
        const QByteArray bytes = readData(picture.fileName);
        ASSERT_FALSE(bytes.isEmpty()) << "missing or empty in data/";
        const Probe probe = probeFile(picture.fileName, bytes);
        EXPECT_TRUE(probe.problem.isEmpty()) << probe.problem.toStdString();
        EXPECT_EQ(probe.width, picture.width);
        EXPECT_EQ(probe.height, picture.height);
        // One or two colours in the sample count as blank; a picture needs at least three.
        EXPECT_GE(probe.colours, 3) << "the picture looks blank";
    }
}

TEST(DataFolderTest, FolderHoldsNothingButTheListedFiles)
{
    QSet<QString> listed;
    for (const ListedPicture& picture : readManifest())
        listed.insert(picture.fileName);
    // Hidden files and subfolders are included, so leftovers of those kinds are noticed too.
    const QStringList present =
        QDir(buildFolder() + QStringLiteral("/data")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : present)
        EXPECT_TRUE(listed.contains(name)) << "unexpected " << name.toStdString();
    // Every name present is listed, so equal counts mean that the two sets are the same; a listed
    // file that is missing shows up here.
    EXPECT_EQ(present.size(), listed.size());
}

// The probes above must see real faults, or the checks of data/ prove nothing.
TEST(DataFolderTest, ProbesRejectDamagedFiles)
{
    const QByteArray goodBmp = readData(QStringLiteral("fyzika018.bmp"));
    const QByteArray goodJpeg = readData(QStringLiteral("audio005.jpg"));
    ASSERT_FALSE(goodBmp.isEmpty());
    ASSERT_FALSE(goodJpeg.isEmpty());

    // Each copy separates from goodBmp on its first write, so the original stays whole for the
    // other cases. Offsets 28 and 30 are the depth and compression fields that probeBmp reads.
    QByteArray wrongDepth = goodBmp;
    wrongDepth[28] = 32;
    QByteArray compressed = goodBmp;
    compressed[30] = 1;
    QByteArray badSignature = goodBmp;
    badSignature[1] = 'X';
    QByteArray brokenJpeg = goodJpeg;
    // Only the second half is overwritten. The file still starts like a JPEG and keeps its length,
    // so the fault has to come out in decoding.
    for (int i = brokenJpeg.size() / 2; i < brokenJpeg.size(); ++i)
        brokenJpeg[i] = '\xFF';

    const struct {
        const char* name;
        QString fileName;
        QByteArray bytes;
    } cases[] = {
        {"bitmap cut short", QStringLiteral("a.bmp"), goodBmp.left(goodBmp.size() - 10)},
        {"bitmap of 32 bits", QStringLiteral("a.bmp"), wrongDepth},
        {"compressed bitmap", QStringLiteral("a.bmp"), compressed},
        {"bitmap without signature", QStringLiteral("a.bmp"), badSignature},
        {"JPEG named .bmp", QStringLiteral("a.bmp"), goodJpeg},
        {"bitmap named .jpg", QStringLiteral("a.jpg"), goodBmp},
        {"JPEG cut short", QStringLiteral("a.jpg"), goodJpeg.left(goodJpeg.size() / 2)},
        {"JPEG with garbage data", QStringLiteral("a.jpg"), brokenJpeg},
        {"JPEG header only", QStringLiteral("a.jpg"), goodJpeg.left(20)},
        {"other extension", QStringLiteral("a.png"), goodJpeg},
    };
    for (const auto& fault : cases)
        EXPECT_FALSE(probeFile(fault.fileName, fault.bytes).problem.isEmpty()) << fault.name;

    // The untouched files must pass, otherwise a probe that rejects everything would satisfy the
    // loop above.
    EXPECT_TRUE(probeFile(QStringLiteral("a.bmp"), goodBmp).problem.isEmpty());
    EXPECT_TRUE(probeFile(QStringLiteral("a.jpg"), goodJpeg).problem.isEmpty());
}

} // namespace
