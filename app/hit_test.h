#pragma once

#include <QPoint>

#include "app/element.h"

namespace veloran {

// Where a point of a page lands. A scroll box is a window of its own above the
// other elements: inside its viewport the point belongs to it (its bar or one
// of its children, in content coordinates).
struct Hit {
    Element* element = nullptr;      // nullptr: the page itself
    ScrollBox* scrollBox = nullptr;  // set when the point is inside a scroll box
};

// The element that takes the mouse: the last visible, enabled element whose box
// holds the point. Transparency plays no part.
Hit mouseTarget(const ElementList& elements, QPoint point);

// The element whose tooltip rules the point: like the mouse target, except
// that disabled elements count.
Element* tooltipElement(const ElementList& elements, QPoint point);

// The pointer shape at a point: the mouse target's cursor, else the arrow.
Cursor cursorAt(const ElementList& elements, QPoint point);

} // namespace veloran
