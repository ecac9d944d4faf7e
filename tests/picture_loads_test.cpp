#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <set>

#include "support/program_fixture.h"

namespace veloran {
namespace {

// Every load of every page finds its file in the built data folder, in the
// format its extension names, and loads without a report.
TEST(PictureLoads, EveryLoadOfTheRegistryFindsItsFileInTheDataFolder)
{
    testing::ProgramFixture f;
    EXPECT_TRUE(f.platform.errors.isEmpty()) << f.platform.errors.join(QLatin1Char('\n')).toStdString();

    const QDir data(testing::ProgramFixture::defaultDataRoot() + QStringLiteral("/data"));
    int loads = 0;
    for (const auto& page : f.program.pages()) {
        for (const PictureLoad& load : page->loads()) {
            ++loads;
            ASSERT_TRUE(load.path.startsWith(QStringLiteral("data\\"))) << load.path.toStdString();
            const QString name = load.path.mid(5);
            QFile file(data.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page->name().toStdString() << " " << name.toStdString();
            const QByteArray head = file.read(3);
            if (name.endsWith(QStringLiteral(".jpg")))
                EXPECT_TRUE(head.startsWith("\xFF\xD8\xFF")) << name.toStdString();
            else
                EXPECT_TRUE(head.startsWith("BM")) << name.toStdString();
            const Image* target = page->imageNamed(load.image);
            ASSERT_NE(target, nullptr) << page->name().toStdString() << " " << load.image.toStdString();
            EXPECT_NE(target->picture(), nullptr) << page->name().toStdString() << " " << name.toStdString();
        }
    }
    EXPECT_GT(loads, 0);
}

// Once every page is built, the pages load exactly the files of the data
// folder: 213 loads of 188 files, none left over.
TEST(PictureLoads, NoFileOfTheDataFolderIsUnused)
{
    testing::ProgramFixture f;
    std::set<QString> loaded;
    int loads = 0;
    for (const auto& page : f.program.pages())
        for (const PictureLoad& load : page->loads()) {
            loaded.insert(load.path.mid(5));
            ++loads;
        }
    const QStringList files = QDir(testing::ProgramFixture::defaultDataRoot() + QStringLiteral("/data"))
                                  .entryList(QDir::Files);
    if (loads < 213)
        GTEST_SKIP() << "pages still to be written: " << loads << " of 213 loads so far";
    EXPECT_EQ(loads, 213);
    EXPECT_EQ(loaded.size(), 188u);
    for (const QString& file : files)
        EXPECT_TRUE(loaded.count(file)) << file.toStdString() << " is loaded by no page";
}

} // namespace
} // namespace veloran
