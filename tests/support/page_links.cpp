/*
 * Runs tables of links and labels against a running program: show the page, check the pointer,
 * act, then compare the page stack with the one read just before. Pages opened for a case are
 * closed after it, so the next case starts from the same stack. Traces name the page and point of
 * a failing case.
 */
#include "support/page_links.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/hit_test.h"

namespace veloran::testing {

namespace {

constexpr MouseButton everyButton[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};

std::string where(int page, QPoint at)
{
    return QStringLiteral("page %1 at %2,%3").arg(page).arg(at.x()).arg(at.y()).toStdString();
}

// Shows the case's page, where the pointer takes a hand over the case's
// place; `act` there puts the target page on top of the stack as it was.
// Both pages are closed again.
void expectOpensOnTop(ProgramFixture& f, const LinkCase& c, const std::function<void()>& act)
{
    f.program.show(c.page);
    EXPECT_EQ(cursorAt(f.program.page(c.page).elements(), c.at), Cursor::Hand);
    // Read after the case's page is shown and before acting. If the stack is 5, 0 and the target
    // is 7, the expected result is 7, 5, 0.
    std::vector<int> expected = f.stack();
    expected.insert(expected.begin(), c.target);
    act();
    EXPECT_EQ(f.stack(), expected);
    f.program.close(f.program.page(c.target));
    f.program.close(f.program.page(c.page));
}

} // namespace

std::vector<int> onTop(std::initializer_list<int> numbers)
{
    // The intro page is number 0, so onTop({7, 5}) gives 7, 5, 0 and an empty list gives just 0.
    std::vector<int> stack(numbers);
    stack.push_back(0);
    return stack;
}

void expectActiveLinksOpenOnAnyButton(ProgramFixture& f, std::span<const LinkCase> links)
{
    for (const LinkCase& link : links) {
        for (MouseButton button : everyButton) {
            SCOPED_TRACE(where(link.page, link.at) + " button " + std::to_string(int(button)));
            expectOpensOnTop(f, link, [&] {
                // Runs once the page is shown and before the press. No element at all and an
                // element without a tooltip both pass.
                const Element* tip = tooltipElement(f.program.page(link.page).elements(), link.at);
                EXPECT_TRUE(!tip || !tip->hasTooltip());
                f.press(link.page, link.at, button);
            });
        }
    }
}

void expectTopicButtonsOpen(ProgramFixture& f, std::span<const LinkCase> topics)
{
    for (const LinkCase& topic : topics) {
        SCOPED_TRACE(where(topic.page, topic.at));
        expectOpensOnTop(f, topic, [&] { f.click(topic.page, topic.at); });
    }
}

void expectGlossaryLabelsOnlyExplain(ProgramFixture& f, std::span<const GlossaryLabelCase> labels)
{
    for (const GlossaryLabelCase& label : labels) {
        SCOPED_TRACE(where(label.page, label.at));
        f.program.show(label.page);
        const auto& elements = f.program.page(label.page).elements();
        const Element* tip = tooltipElement(elements, label.at);
        // Has to be an ASSERT: it leaves the function on null, before the next line reads the
        // hint.
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->hint, label.hint);
        EXPECT_EQ(cursorAt(elements, label.at), Cursor::Hand);
        const std::vector<int> before = f.stack();
        for (MouseButton button : everyButton)
            f.click(label.page, label.at, button);
        EXPECT_EQ(f.stack(), before);
        f.program.close(f.program.page(label.page));
    }
}

} // namespace veloran::testing
