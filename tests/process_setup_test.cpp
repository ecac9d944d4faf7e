#include <QFile>
#include <QtGlobal>

#include <gtest/gtest.h>

#include "drawing/fonts.h"
#include "shell/process_setup.h"

namespace veloran {
namespace {

// Without a session bus the D-Bus library would start one, a process of its
// own that records the bus in the home folder; a bus that is there is used.
TEST(ProcessSetup, StartsNoSessionBusButKeepsOneThatIsThere)
{
    const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const bool wasSet = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");

    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    prepareProcess();
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("disabled:"));

    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus");
    prepareProcess();
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("unix:path=/run/user/1000/bus"));
    EXPECT_EQ(qgetenv("FONTCONFIG_FILE"), QFile::encodeName(fonts::fontDirectory() + QStringLiteral("/fonts.conf")));

    if (wasSet)
        qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

// The desktop's input method (ibus, fcitx) is not loaded: nothing is typed.
TEST(ProcessSetup, GoesWithoutAnInputMethodWhateverTheDesktopNames)
{
    const QByteArray saved = qgetenv("QT_IM_MODULE");
    const bool wasSet = qEnvironmentVariableIsSet("QT_IM_MODULE");

    for (const char* desktops : {"ibus", ""}) {
        SCOPED_TRACE(desktops);
        if (*desktops)
            qputenv("QT_IM_MODULE", desktops);
        else
            qunsetenv("QT_IM_MODULE");
        prepareProcess();
        EXPECT_EQ(qgetenv("QT_IM_MODULE"), QByteArray("none"));
    }

    if (wasSet)
        qputenv("QT_IM_MODULE", saved);
    else
        qunsetenv("QT_IM_MODULE");
}

} // namespace
} // namespace veloran
