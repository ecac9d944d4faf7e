/*
 * Loads pictures from a temporary data folder into the images of a single page and checks what
 * each image holds afterwards. A test writes its files first, then adds images to the page, then
 * calls onCreate, which does the loading and throws when a file cannot be opened. The files are
 * tiny bitmaps built in memory, or empty ones, so the expected sizes are known exactly.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/program.h"
#include "pages/builders.h"
#include "pictures/errors.h"
#include "support/fake_platform.h"

namespace veloran {
namespace {

// A 2 x 1 plain 24-bit bitmap.
QByteArray tinyBitmap()
{
    QByteArray bmp("BM");
    // Writes the lowest byte first: the file size 62 becomes 3E 00 00 00.
    auto le32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) bmp.append(char((v >> (8 * i)) & 0xFF)); };
    auto le16 = [&](quint16 v) { bmp.append(char(v & 0xFF)); bmp.append(char(v >> 8)); };
    le32(14 + 40 + 8); le32(0); le32(14 + 40);
    le32(40); le32(2); le32(1); le16(1); le16(24); le32(0); le32(8); le32(2835); le32(2835); le32(0); le32(0);
    // The length is passed because the data contains zero bytes. Pixels are stored blue first, and
    // the row of 2 x 3 = 6 bytes is padded to 8, a multiple of four.
    bmp.append("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8);  // red, green, row padding
    return bmp;
}

class PageLoading : public ::testing::Test {
protected:
    PageLoading() : program(platform, QStringLiteral("Veloran"), folder.path(), {}), page(104, &program)
    {
        QDir(folder.path()).mkdir(QStringLiteral("data"));
    }

    // A failed assertion here leaves only this helper, and the calling test goes on. The file is
    // flushed and closed when it goes out of scope.
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.path() + QStringLiteral("/data/") + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Declared first because the program takes its path; it is also destroyed last, so the files
    // outlast the program and the page.
    QTemporaryDir folder;
    testing::FakePlatform platform;
    Program program;
    Page page;
};

TEST_F(PageLoading, AFailedLoadEndsOnCreateAndKeepsTheEarlierPictures)
{
    write(QStringLiteral("first.bmp"), tinyBitmap());
    write(QStringLiteral("third.bmp"), tinyBitmap());
    Image& first = loadedImage(page, {10, 10, 50, 50}, QStringLiteral("data\\first.bmp"));
    // No second.bmp is written, so this load fails between two that could succeed.
    Image& second = loadedImage(page, {70, 10, 50, 50}, QStringLiteral("data\\second.bmp"));
    Image& third = loadedImage(page, {130, 10, 50, 50}, QStringLiteral("data\\third.bmp"), /*autoSize=*/true);
    try {
        page.onCreate();
        FAIL() << "the missing file was not reported";
    } catch (const UserError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Cannot open file data\\second.bmp"));
    }
    ASSERT_NE(first.picture(), nullptr);
    EXPECT_EQ(first.picture()->size(), QSize(2, 1));
    EXPECT_EQ(first.box, QRect(10, 10, 50, 50)) << "not auto-size: the box stays";
    EXPECT_EQ(second.picture(), nullptr);
    EXPECT_EQ(third.picture(), nullptr) << "loads after the failure are not tried";
    EXPECT_EQ(third.box, QRect(130, 10, 50, 50)) << "an auto-size image without picture keeps its box";
}

TEST_F(PageLoading, AutoSizeImageTakesThePictureSizeAndEmptyFilesLoadEmpty)
{
    write(QStringLiteral("picture.bmp"), tinyBitmap());
    write(QStringLiteral("empty.jpg"), QByteArray());
    Image& sized = loadedImage(page, {10, 10, 50, 50}, QStringLiteral("data\\picture.bmp"), true);
    Image& empty = loadedImage(page, {70, 10, 50, 50}, QStringLiteral("data\\empty.jpg"), true);
    page.onCreate();
    // The 50 x 50 box shrinks to the 2 x 1 picture while its top left corner stays at (10, 10).
    EXPECT_EQ(sized.box, QRect(10, 10, 2, 1));
    ASSERT_NE(empty.picture(), nullptr);
    // A file of zero bytes is no error: the image gets a picture object, but an empty one, and
    // auto-size then leaves the box alone.
    EXPECT_TRUE(empty.picture()->isEmpty());
    EXPECT_EQ(empty.box, QRect(70, 10, 50, 50));
}

} // namespace
} // namespace veloran
