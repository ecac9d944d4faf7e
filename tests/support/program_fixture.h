#pragma once

#include <QTemporaryDir>

#include <memory>

#include "app/mouse_input.h"
#include "app/program.h"
#include "support/fake_platform.h"

namespace veloran::testing {

// The real program with all its pages, on the fake platform. Pictures come
// from `dataRoot` (the build's data folder by default).
struct ProgramFixture {
    explicit ProgramFixture(QString dataRoot = defaultDataRoot());

    static QString defaultDataRoot();

    // A left click (press and release) at a point of a page, through the mouse input.
    void click(int pageNumber, QPoint point, MouseButton button = MouseButton::Left);
    void press(int pageNumber, QPoint point, MouseButton button = MouseButton::Left);
    void release(int pageNumber, QPoint point);
    // The pointer moves to a point of a page; returns the element whose tooltip rules there.
    const Element* move(int pageNumber, QPoint point);
    // The shape of the pointer as the user sees it: the one last set by the
    // top shown page under it (nothing when that page never set one).
    std::optional<Cursor> pointerShape() const;

    // The shown pages, top first, by number.
    std::vector<int> stack() const;

    FakePlatform platform;
    Program program;
    MouseInput mouse;
};

} // namespace veloran::testing
