// The accessible interfaces of the real page windows, asked in process as a
// screen reader's bridge asks them.
#include <QAccessible>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include "app/program.h"
#include "pages/catalogue.h"
#include "shell/page_window.h"
#include "shell/qt_platform.h"
#include "support/program_fixture.h"

using namespace veloran;

namespace {

// Matched letter for letter against the accessible name of an answer on page 801, so a change to
// that answer's wording has to be made here too.
const QString polarisation = QStringLiteral("POLARIZACE - ovlivňování povahy světla ve smyslu jeho změny orientace kmitání");

// Searches direct children only and returns the first whose name is exactly equal. The result is
// null when there is none, so callers assert it before use.
QAccessibleInterface* childNamed(QAccessibleInterface* parent, const QString& name)
{
    for (int i = 0; i < parent->childCount(); ++i)
        if (QAccessibleInterface* child = parent->child(i); child->text(QAccessible::Name) == name)
            return child;
    return nullptr;
}

class PageAccessibility : public ::testing::Test {
protected:
    PageAccessibility() : program(platform, QStringLiteral("Veloran"), veloran::testing::ProgramFixture::defaultDataRoot(), pageCatalogue())
    {
        platform.attach(program);
        program.build();
        program.start();
    }

    // The page has to be shown first, since the interface is asked of the window the platform
    // currently holds for it. Callers assert the result, as it can be null.
    QAccessibleInterface* shownPage(int number)
    {
        return QAccessible::queryAccessibleInterface(platform.window(program.page(number)));
    }

    // Runs the event loop in slices of up to 20 ms until the wanted page is at the front of the
    // stack, and gives up after 5 seconds. The empty check comes first because front() on an empty
    // list is undefined.
    bool waitForTop(int number)
    {
        const QDeadlineTimer deadline(5000);
        while (program.stack().pages().empty() || program.stack().pages().front()->number() != number) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    // Members are built in the order declared: the platform must stand before the program, whose
    // constructor takes it, and it is then destroyed after the program.
    QtPlatform platform;
    Program program;
};

// A question page: its question as its name, the answers as buttons, the
// look-up of the right button as a second action that shows the concept.
TEST_F(PageAccessibility, QuestionPageAnswersPressAndLookUp)
{
    program.show(801);
    QAccessibleInterface* page = shownPage(801);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->role(), QAccessible::Window);
    EXPECT_TRUE(page->text(QAccessible::Name).startsWith(QStringLiteral("Který fyzikální pojem popisuje jev")));

    QAccessibleInterface* next = childNamed(page, QStringLiteral("Dále"));
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->state().disabled);
    EXPECT_TRUE(next->actionInterface()->actionNames().isEmpty()) << "a disabled button cannot be pressed";

    QAccessibleInterface* answer = childNamed(page, polarisation);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->role(), QAccessible::Button);
    EXPECT_EQ(answer->parent(), page);
    // The index is tested before use, so an answer the page does not know as its child compares as
    // null and fails here instead of asking for child -1.
    EXPECT_EQ(page->indexOfChild(answer) >= 0 ? page->child(page->indexOfChild(answer)) : nullptr, answer);
    const QStringList actions = answer->actionInterface()->actionNames();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions.front(), QAccessibleActionInterface::pressAction());
    // The look-up is taken by position, as the last of exactly two actions; the size assertion
    // above is what makes back() differ from the press action.
    answer->actionInterface()->doAction(actions.back());
    EXPECT_TRUE(waitForTop(501)) << "the right button's look-up shows the concept window";
}

TEST_F(PageAccessibility, ContentPageTextIsCzechAndItsLinkShowsItsPage)
{
    program.show(104);
    QAccessibleInterface* page = shownPage(104);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->text(QAccessible::Name), QStringLiteral("CÍVKOVÉ"));

    QAccessibleInterface* paragraph = nullptr;
    // The second loop condition stops at the first paragraph in child order.
    for (int i = 0; i < page->childCount() && !paragraph; ++i)
        if (page->child(i)->role() == QAccessible::Paragraph)
            paragraph = page->child(i);
    ASSERT_TRUE(paragraph && paragraph->textInterface());
    int start = -1, end = -1;
    EXPECT_EQ(paragraph->textInterface()->attributes(0, &start, &end), QStringLiteral("language:cs;"));
    // The end offset is exclusive: 0 to 7 covers the seven letters of the word.
    EXPECT_TRUE(paragraph->textInterface()->text(0, 7) == QStringLiteral("Cívkový"));

    QAccessibleInterface* link = childNamed(page, QStringLiteral("cívkou"));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->role(), QAccessible::Link);
    // Its box on the screen is the highlight's box in the window.
    const QRect window = platform.window(program.page(104))->geometry();
    // The expected box is in screen coordinates: with the window at (100, 50), the link would be
    // at (318, 291), still 47 by 16.
    EXPECT_EQ(link->rect(), QRect(window.topLeft() + QPoint(218, 241), QSize(47, 16)));
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(waitForTop(502));
}

} // namespace
