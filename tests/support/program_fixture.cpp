#include "support/program_fixture.h"

#include <QCoreApplication>

namespace veloran::testing {

QString ProgramFixture::defaultDataRoot()
{
    return QCoreApplication::applicationDirPath();
}

ProgramFixture::ProgramFixture(QString dataRoot)
    : program(platform, QStringLiteral("Veloran"), std::move(dataRoot))
    , mouse(program)
{
    platform.onReleaseCapture = [this] { mouse.releaseCapture(); };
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
    press(pageNumber, point, button);
    if (button == MouseButton::Left)
        release(pageNumber, point);
}

std::vector<int> ProgramFixture::stack() const
{
    std::vector<int> numbers;
    for (const Page* page : const_cast<Program&>(program).stack().pages())
        numbers.push_back(page->number());
    return numbers;
}

} // namespace veloran::testing
