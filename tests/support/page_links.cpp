#include "support/page_links.h"

#include <gtest/gtest.h>

#include "app/hit_test.h"

namespace veloran::testing {

namespace {

constexpr MouseButton everyButton[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};

std::string where(int page, QPoint at)
{
    return QStringLiteral("page %1 at %2,%3").arg(page).arg(at.x()).arg(at.y()).toStdString();
}

} // namespace

std::vector<int> onTop(std::initializer_list<int> numbers)
{
    std::vector<int> stack(numbers);
    stack.push_back(0);
    return stack;
}

void expectActiveLinksOpenOnAnyButton(ProgramFixture& f, std::span<const LinkCase> links)
{
    for (const LinkCase& link : links) {
        for (MouseButton button : everyButton) {
            SCOPED_TRACE(where(link.page, link.at) + " button " + std::to_string(int(button)));
            f.program.show(link.page);
            const auto& elements = f.program.page(link.page).elements();
            EXPECT_EQ(cursorAt(elements, link.at), Cursor::Hand);
            const Element* tip = tooltipElement(elements, link.at);
            EXPECT_TRUE(!tip || !tip->hasTooltip());
            std::vector<int> expected = f.stack();
            expected.insert(expected.begin(), link.target);
            f.press(link.page, link.at, button);
            EXPECT_EQ(f.stack(), expected);
            f.program.close(f.program.page(link.target));
            f.program.close(f.program.page(link.page));
        }
    }
}

void expectTopicButtonsOpen(ProgramFixture& f, std::span<const LinkCase> topics)
{
    for (const LinkCase& topic : topics) {
        SCOPED_TRACE(where(topic.page, topic.at));
        f.program.show(topic.page);
        EXPECT_EQ(cursorAt(f.program.page(topic.page).elements(), topic.at), Cursor::Hand);
        std::vector<int> expected = f.stack();
        expected.insert(expected.begin(), topic.target);
        f.click(topic.page, topic.at);
        EXPECT_EQ(f.stack(), expected);
        f.program.close(f.program.page(topic.target));
        f.program.close(f.program.page(topic.page));
    }
}

void expectGlossaryLabelsOnlyExplain(ProgramFixture& f, std::span<const GlossaryLabelCase> labels)
{
    for (const GlossaryLabelCase& label : labels) {
        SCOPED_TRACE(where(label.page, label.at));
        f.program.show(label.page);
        const auto& elements = f.program.page(label.page).elements();
        const Element* tip = tooltipElement(elements, label.at);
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
