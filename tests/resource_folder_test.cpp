#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/resource_folder.h"
#include "drawing/fonts.h"

namespace veloran {
namespace {

// data/ and fonts/ are found beside the executable in the build folder, and
// in share/veloran once installed, wherever the prefix is.
TEST(ResourceFolder, BesideTheExecutableOrWhereTheInstallPutIt)
{
    const struct {
        const char* executable;
        const char* dataFolder;  // made for the case
        const char* expected;
    } cases[] = {
        {"build/release/veloran", "build/release/data", "build/release"},
        {"usr/bin/veloran", "usr/share/veloran/data", "usr/share/veloran"},
        {"opt/school/bin/veloran", "opt/school/share/veloran/data", "opt/school/share/veloran"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.executable);
        QTemporaryDir root;
        ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromUtf8(c.dataFolder)));
        const QString executable = root.filePath(QString::fromUtf8(c.executable));
        QFile(executable).open(QIODevice::WriteOnly);
        EXPECT_EQ(resourceFolderOf(executable), root.filePath(QString::fromUtf8(c.expected)));
    }
}

// The test binary runs in the build folder, like the program started from it.
TEST(ResourceFolder, TheBuildFolderForTheBuiltPrograms)
{
    EXPECT_EQ(resourceFolder(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(fonts::fontDirectory(), QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
}

} // namespace
} // namespace veloran
