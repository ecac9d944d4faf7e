#pragma once

#include <QSize>

namespace veloran {

// The size of the client area decides the kind of a page.
enum class PageKind { Content, Intro, Dialog, Concept };

// Where a page goes on its first showing: centred on the primary screen or on
// the whole virtual desktop.
enum class Placement { ScreenCenter, DesktopCenter };

QSize clientSize(PageKind kind);
Placement placement(PageKind kind);

} // namespace veloran
