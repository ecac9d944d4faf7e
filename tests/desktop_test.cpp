// The real program on a virtual X display, with an EWMH window manager and
// without one: what the window manager and a task bar see, and the typical
// road through the exit dialog. Skipped where Xvfb, openbox or xdotool is
// missing.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPoint>
#include <QSize>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/resource_folder.h"

namespace veloran {
namespace {

// One X connection with the property reads the checks need.
class Display {
public:
    explicit Display(const QByteArray& name) : connection_(xcb_connect(name.constData(), nullptr)) {}
    ~Display() { xcb_disconnect(connection_); }
    bool ok() const { return !xcb_connection_has_error(connection_); }

    xcb_window_t root() const { return xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root; }

    xcb_atom_t atom(const char* name) const
    {
        auto* reply = xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, false, std::strlen(name), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }

    QByteArray property(xcb_window_t window, xcb_atom_t name) const
    {
        auto* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, false, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr);
        QByteArray bytes;
        if (reply)
            bytes = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
        std::free(reply);
        return bytes;
    }
    QByteArray property(xcb_window_t window, const char* name) const { return property(window, atom(name)); }

    std::vector<quint32> words(xcb_window_t window, const char* name) const
    {
        const QByteArray bytes = property(window, name);
        std::vector<quint32> out(bytes.size() / 4);
        std::memcpy(out.data(), bytes.constData(), out.size() * 4);
        return out;
    }

    bool viewable(xcb_window_t window) const
    {
        auto* reply = xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr);
        const bool result = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        return result;
    }

    QSize size(xcb_window_t window) const
    {
        auto* reply = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
        const QSize result = reply ? QSize(reply->width, reply->height) : QSize();
        std::free(reply);
        return result;
    }

    // Maps a small window of this connection; destroyWindow() takes it away.
    xcb_window_t mapWindow() const
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const xcb_window_t window = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(connection_, window);
        xcb_flush(connection_);
        return window;
    }
    void destroyWindow(xcb_window_t window) const
    {
        xcb_destroy_window(connection_, window);
        xcb_flush(connection_);
    }

    // The root's children, bottom first.
    std::vector<xcb_window_t> topLevels() const { return children(root()); }

    std::vector<xcb_window_t> children(xcb_window_t parent) const
    {
        auto* reply = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, parent), nullptr);
        std::vector<xcb_window_t> out;
        if (reply) {
            const xcb_window_t* children = xcb_query_tree_children(reply);
            out.assign(children, children + xcb_query_tree_children_length(reply));
        }
        std::free(reply);
        return out;
    }

private:
    xcb_connection_t* connection_;
};

bool waitUntil(const std::function<bool()>& done, int milliseconds = 10000)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

struct Window {
    xcb_window_t id;
    QByteArray role;  // "Form021"
};

// Xvfb, optionally openbox, and the program, ended when the test ends.
class DesktopTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
#if defined(__SANITIZE_ADDRESS__)
        // These tests are about the window system, not memory: the release
        // build runs them. Under the sanitizers the instrumented program does
        // not bring its windows up within the tests' waits.
        GTEST_SKIP() << "window-system tests run in the release build";
#endif
        for (const char* tool : {"Xvfb", "openbox", "xdotool"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " is not installed";

        const QString screen = QStringLiteral("%1x%2x24").arg(screen_.width()).arg(screen_.height());
        server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                               QStringLiteral("0"), screen, QStringLiteral("-nolisten"),
                                               QStringLiteral("tcp")});
        ASSERT_TRUE(server_.waitForStarted());
        ASSERT_TRUE(waitUntil([&] { return server_.canReadLine() || (server_.waitForReadyRead(50) && server_.canReadLine()); }));
        displayName_ = ":" + server_.readLine().trimmed();
        display_ = std::make_unique<Display>(displayName_);
        ASSERT_TRUE(display_->ok());

        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(displayName_));
        environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        if (withManager()) {
            manager_.setProcessEnvironment(environment_);
            manager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
            ASSERT_TRUE(manager_.waitForStarted());
            ASSERT_TRUE(waitUntil([&] { return !display_->property(display_->root(), "_NET_SUPPORTING_WM_CHECK").isEmpty(); }));
            ASSERT_TRUE(managerTakesWindows()) << "the window manager manages no window";
        }
        QProcessEnvironment programEnvironment = environment_;
        for (const auto& [name, value] : programSettings_)
            programEnvironment.insert(name, value);
        program_.setProcessEnvironment(programEnvironment);
        program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program_.start(programPath(), {});
        ASSERT_TRUE(program_.waitForStarted());
        ASSERT_TRUE(waitForPages({"Form000"})) << "the intro page did not come up";
    }

    void TearDown() override
    {
        for (QProcess* process : {&program_, &manager_, &server_}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(3000))
                    process->kill();
                process->waitForFinished(3000);
            }
        }
    }

    bool withManager() const { return GetParam(); }

    // Openbox announces itself before it has finished starting, and a window
    // mapped in between stays unmanaged, unseen. It is ready once a window
    // mapped now becomes its client; the probe is gone again before the
    // program starts, so the client list is the program's alone.
    bool managerTakesWindows()
    {
        const auto listed = [&](xcb_window_t window) {
            const std::vector<quint32> clients = display_->words(display_->root(), "_NET_CLIENT_LIST");
            return std::find(clients.begin(), clients.end(), window) != clients.end();
        };
        for (int attempt = 0; attempt < 20; ++attempt) {
            const xcb_window_t probe = display_->mapWindow();
            const bool managed = waitUntil([&] { return listed(probe); }, 500);
            display_->destroyWindow(probe);
            if (managed)
                return waitUntil([&] { return !listed(probe); });
        }
        return false;
    }

    static QString programPath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/veloran"); }

    // The windows, top first: with a manager as it stacks its clients,
    // without one as the X server stacks the top-level windows.
    std::vector<xcb_window_t> topFirstWindows() const
    {
        std::vector<xcb_window_t> windows;
        if (withManager()) {
            for (quint32 id : display_->words(display_->root(), "_NET_CLIENT_LIST_STACKING"))
                windows.push_back(id);
        } else {
            windows = display_->topLevels();
        }
        return {windows.rbegin(), windows.rend()};
    }

    // The program's shown pages among them.
    std::vector<Window> shownPages() const
    {
        std::vector<Window> topFirst;
        for (const xcb_window_t id : topFirstWindows()) {
            const QByteArray role = display_->property(id, "WM_WINDOW_ROLE");
            if (role.startsWith("Form") && display_->viewable(id))
                topFirst.push_back({id, role});
        }
        return topFirst;
    }

    std::vector<QByteArray> shownRoles() const
    {
        std::vector<QByteArray> roles;
        for (const Window& window : shownPages())
            roles.push_back(window.role);
        return roles;
    }

    // Waits until the shown pages are `topFirst`; otherwise says what the
    // display holds, so that a failure on a loaded machine can be read.
    ::testing::AssertionResult waitForPages(const std::vector<QByteArray>& topFirst)
    {
        if (waitUntil([&] { return shownRoles() == topFirst; }))
            return ::testing::AssertionSuccess();
        ::testing::AssertionResult failure = ::testing::AssertionFailure();
        failure << "the program is " << (program_.state() == QProcess::Running ? "running" : "not running");
        if (program_.state() == QProcess::NotRunning)
            failure << (program_.exitStatus() == QProcess::CrashExit ? " (it crashed)" : " (it ended)");
        if (withManager()) {
            failure << "; the window manager is " << (manager_.state() == QProcess::Running ? "running" : "not running")
                    << " and said \"" << manager_.readAllStandardError().trimmed().constData() << "\"";
        }
        const auto describe = [&](xcb_window_t id) {
            const QByteArray role = display_->property(id, "WM_WINDOW_ROLE");
            failure << " " << QByteArray::number(id, 16).constData() << (role.isEmpty() ? "" : "=") << role.constData()
                    << (display_->viewable(id) ? "" : " (not viewable)");
        };
        failure << "; windows, top first:";
        for (const xcb_window_t id : topFirstWindows())
            describe(id);
        // With a manager, the program's windows may exist without being its clients.
        failure << "; the program's windows on the display:";
        const std::function<void(xcb_window_t, int)> walk = [&](xcb_window_t parent, int depth) {
            for (const xcb_window_t id : display_->children(parent)) {
                if (display_->property(id, "WM_WINDOW_ROLE").startsWith("Form"))
                    describe(id);
                else if (depth < 2)
                    walk(id, depth + 1);
            }
        };
        walk(display_->root(), 0);
        return failure;
    }

    // A left click at a point of the screen; the pages sit where the program
    // centres them on the screen.
    void click(int x, int y)
    {
        QProcess tool;
        tool.setProcessEnvironment(environment_);
        tool.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(x), QString::number(y),
                                               QStringLiteral("click"), QStringLiteral("1")});
        ASSERT_TRUE(tool.waitForFinished(5000));
        ASSERT_EQ(tool.exitCode(), 0);
    }
    QPoint centred(QPoint at, QSize page) const
    {
        return at + QPoint((screen_.width() - page.width()) / 2, (screen_.height() - page.height()) / 2);
    }
    QPoint introPage(QPoint at) const { return centred(at, {640, 480}); }
    QPoint contentPage(QPoint at) const { return centred(at, {1024, 768}); }
    QPoint dialogPage(QPoint at) const { return centred(at, {524, 193}); }
    void click(QPoint at) { click(at.x(), at.y()); }

    // A test may choose another screen, or settings of the program's, before SetUp.
    QSize screen_{1280, 1024};
    std::vector<std::pair<QString, QString>> programSettings_;
    std::unique_ptr<Display> display_;
    QProcessEnvironment environment_;
    QByteArray displayName_;
    QProcess server_;
    QProcess manager_;
    QProcess program_;
};

// Every window shows the program title and carries its page name as its
// role; only the main window is for the task bar, the pages are transient
// for it. A manager's client list shows the same.
TEST_P(DesktopTest, OneTaskBarEntryTitledWithTheProgramTitle)
{
    click(introPage({380, 340}));  // DÁLE
    ASSERT_TRUE(waitForPages({"Form021", "Form000"}));
    click(contentPage({1000, 45}));  // the exit button: the exit dialog
    ASSERT_TRUE(waitForPages({"Form020", "Form021", "Form000"}));

    const QByteArray title = programTitle(programPath()).toUtf8();
    const std::vector<Window> shown = shownPages();
    const xcb_window_t main = shown.back().id;
    const xcb_atom_t skipTaskbar = display_->atom("_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t skipPager = display_->atom("_NET_WM_STATE_SKIP_PAGER");
    for (const Window& window : shown) {
        SCOPED_TRACE(window.role.toStdString());
        EXPECT_EQ(display_->property(window.id, "_NET_WM_NAME"), title);
        const std::vector<quint32> states = display_->words(window.id, "_NET_WM_STATE");
        const bool skipped = std::count(states.begin(), states.end(), skipTaskbar) == 1;
        const std::vector<quint32> transientFor = display_->words(window.id, "WM_TRANSIENT_FOR");
        if (window.id == main) {
            EXPECT_FALSE(skipped);
            EXPECT_TRUE(transientFor.empty());
        } else {
            EXPECT_TRUE(skipped);
            EXPECT_EQ(std::count(states.begin(), states.end(), skipPager), 1);
            EXPECT_EQ(transientFor, std::vector<quint32>{main});
        }
    }
    if (withManager()) {
        const std::vector<quint32> clients = display_->words(display_->root(), "_NET_CLIENT_LIST");
        EXPECT_EQ(clients.size(), 3u);
        int entries = 0;
        for (quint32 client : clients) {
            const std::vector<quint32> states = display_->words(client, "_NET_WM_STATE");
            entries += std::count(states.begin(), states.end(), skipTaskbar) == 0;
        }
        EXPECT_EQ(entries, 1) << "one task-bar entry";
    }
}

// A click on the page under the exit dialog changes nothing there and keeps
// the dialog on top; "NE" returns to the page, "ANO" ends the program.
TEST_P(DesktopTest, ExitDialogStaysOnTopOfThePagesItDisables)
{
    click(introPage({380, 340}));  // DÁLE
    ASSERT_TRUE(waitForPages({"Form021", "Form000"}));
    click(contentPage({1000, 45}));
    ASSERT_TRUE(waitForPages({"Form020", "Form021", "Form000"}));

    click(contentPage({30, 30}));  // the logo would show the main menu
    EXPECT_TRUE(waitForPages({"Form020", "Form021", "Form000"})) << "the dialog is on top";
    // "NE" answers where the dialog stands, and no main menu came up meanwhile.
    click(dialogPage({350, 150}));
    ASSERT_TRUE(waitForPages({"Form021", "Form000"}));
    click(contentPage({1000, 45}));
    ASSERT_TRUE(waitForPages({"Form020", "Form021", "Form000"}));
    click(dialogPage({100, 150}));  // ANO
    ASSERT_TRUE(program_.waitForFinished(5000));
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program_.exitCode(), 0);
}

const auto managerName = [](const ::testing::TestParamInfo<bool>& manager) {
    return manager.param ? "WithWindowManager" : "WithoutWindowManager";
};

INSTANTIATE_TEST_SUITE_P(, DesktopTest, ::testing::Values(true, false), managerName);

// On a screen the size of a content page, a window manager may take such a
// borderless page for a full-screen window and keep it above the others
// while it has the focus: what opens over it must still come up on top.
class ScreenSizedPageTest : public DesktopTest {
protected:
    ScreenSizedPageTest() { screen_ = QSize(1024, 768); }
};

TEST_P(ScreenSizedPageTest, TheExitDialogComesUpOverAPageThatFillsTheScreen)
{
    click(introPage({380, 340}));  // DÁLE
    ASSERT_TRUE(waitForPages({"Form021", "Form000"}));
    // The dialog came up beneath the page in some openings, not all.
    for (int opening = 0; opening < 5; ++opening) {
        click(contentPage({1000, 45}));
        ASSERT_TRUE(waitForPages({"Form020", "Form021", "Form000"})) << "opening " << opening;
        click(dialogPage({350, 150}));  // NE
        ASSERT_TRUE(waitForPages({"Form021", "Form000"}));
    }
}

INSTANTIATE_TEST_SUITE_P(, ScreenSizedPageTest, ::testing::Values(true), managerName);

// A desktop set to 144 pixels per inch would make the pages half as large
// again, a content page taller than this screen; they grow by whole steps.
class DenseDesktopTest : public DesktopTest {
protected:
    DenseDesktopTest() { programSettings_.emplace_back(QStringLiteral("QT_FONT_DPI"), QStringLiteral("144")); }
};

TEST_P(DenseDesktopTest, PagesStillFitTheScreen)
{
    click(introPage({380, 340}));  // DÁLE
    ASSERT_TRUE(waitForPages({"Form021", "Form000"}));
    EXPECT_EQ(display_->size(shownPages().front().id), QSize(1024, 768));
}

INSTANTIATE_TEST_SUITE_P(, DenseDesktopTest, ::testing::Values(false), managerName);

} // namespace
} // namespace veloran
