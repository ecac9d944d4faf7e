/*
 * Builds a whole program on a fake platform, starts it, and turns page numbers and page-relative
 * points into mouse events. Platform callbacks lead back into the mouse input, and the queries
 * read the program's page stack.
 */
#include "support/program_fixture.h"
#include "pages/catalogue.h"

#include <QCoreApplication>

namespace veloran::testing {

QString ProgramFixture::defaultDataRoot()
{
    return QCoreApplication::applicationDirPath();
}

ProgramFixture::ProgramFixture(QString dataRoot)
    : program(platform, QStringLiteral("Veloran"), std::move(dataRoot), pageCatalogue())
    , mouse(program)
{
    // Connected before build() and start(), so a capture release or stack change during either
    // already reaches the mouse input.
    platform.onReleaseCapture = [this] { mouse.releaseCapture(); };
    platform.onStackChanged = [this] { mouse.stackChanged(); };
    program.build();
    program.start();
}

void ProgramFixture::press(int pageNumber, QPoint point, MouseButton button)
{
    mouse.press(program.page(pageNumber), point, button);
}

void ProgramFixture::release(int pageNumber, QPoint point)
{
    mouse.release(program.page(pageNumber), point, MouseButton::Left);
}

void ProgramFixture::click(int pageNumber, QPoint point, MouseButton button)
{
    // Only a left click is completed by a release; with another button this is a press alone.
    press(pageNumber, point, button);
    if (button == MouseButton::Left)
        release(pageNumber, point);
}

const Element* ProgramFixture::move(int pageNumber, QPoint point)
{
    Page& page = program.page(pageNumber);
    // The platform's pointer must follow too, since pointerShape() finds the page under it from
    // there.
    platform.pointer = page.position + point;
    return mouse.move(page, point);
}

std::optional<Cursor> ProgramFixture::pointerShape() const
{
    for (const Page* page : const_cast<Program&>(program).stack().pages()) {
        if (platform.pointerIn(*page)) {
            auto it = platform.pointerShapes.find(page);
            return it == platform.pointerShapes.end() ? std::nullopt : std::optional(it->second);
        }
    }
    return std::nullopt;
}

std::vector<int> ProgramFixture::stack() const
{
    std::vector<int> numbers;
    for (const Page* page : const_cast<Program&>(program).stack().pages())
        numbers.push_back(page->number());
    return numbers;
}

} // namespace veloran::testing
