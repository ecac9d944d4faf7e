// The real program read by a real screen-reader client over AT-SPI: the
// script starts its own display, session bus and accessibility bus, reads
// pages and presses through them (tests/screen_reader/read_pages.py).
#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace veloran {
namespace {

// Debian's own Python, which holds the AT-SPI bindings.
const QString python = QStringLiteral("/usr/bin/python3");

TEST(ScreenReader, ReadsPagesAndPressesALinkThroughAtSpi)
{
#if defined(__SANITIZE_ADDRESS__)
    // About the window system, not memory: the release build runs it.
    GTEST_SKIP() << "window-system tests run in the release build";
#endif
    for (const char* tool : {"Xvfb", "dbus-daemon"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    if (QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import pyatspi")}) != 0)
        GTEST_SKIP() << "python3-pyatspi is not installed";

    QProcess reader;
    reader.setProcessChannelMode(QProcess::MergedChannels);
    reader.start(python, {QStringLiteral(VELORAN_SOURCE_DIR "/tests/screen_reader/read_pages.py"),
                          QCoreApplication::applicationDirPath() + QStringLiteral("/veloran")});
    ASSERT_TRUE(reader.waitForStarted());
    ASSERT_TRUE(reader.waitForFinished(120000)) << "the reader did not finish";
    const QByteArray output = reader.readAll();
    EXPECT_EQ(reader.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(reader.exitCode(), 0) << output.toStdString();
}

} // namespace
} // namespace veloran
