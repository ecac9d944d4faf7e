/*
 * Finds which element lies under a point of a page. Each query first looks for a visible scroll
 * box there; if it finds one, it searches that box's children alone, with the point moved into
 * content coordinates, and otherwise the page's own list. The searches run backwards, so the
 * element drawn last wins.
 */
#include "app/hit_test.h"

namespace veloran {

namespace {

template <class Accept>
Element* lastAt(const ElementList& elements, QPoint point, Accept accept)
{
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        Element& e = **it;
        // A hidden scroll box is passed over, which leaves the elements beneath it reachable.
        if (e.kind() != Element::Kind::ScrollBox && e.box.contains(point) && accept(e))
            return &e;
    }
    return nullptr;
}

ScrollBox* scrollBoxAt(const ElementList& elements, QPoint point)
{
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if ((*it)->kind() == Element::Kind::ScrollBox && (*it)->visible && (*it)->box.contains(point))
            return static_cast<ScrollBox*>(it->get());
    return nullptr;
}

QPoint toContent(const ScrollBox& box, QPoint point)
{
    // With the box at (10, 20) scrolled by 30, page point (15, 25) becomes content point (5, 35).
    return point - box.box.topLeft() + QPoint(0, box.scrollY());
}

bool takesMouse(const Element& e) { return e.visible && e.enabled; }
bool isVisible(const Element& e) { return e.visible; }

} // namespace

Hit mouseTarget(const ElementList& elements, QPoint point)
{
    if (ScrollBox* box = scrollBoxAt(elements, point)) {
        // A disabled box still claims the point, so nothing beneath it takes the mouse.
        if (!box->enabled)
            return {nullptr, box};
        return {lastAt(box->children, toContent(*box, point), takesMouse), box};
    }
    return {lastAt(elements, point, takesMouse), nullptr};
}

Element* tooltipElement(const ElementList& elements, QPoint point)
{
    if (ScrollBox* box = scrollBoxAt(elements, point))
        return lastAt(box->children, toContent(*box, point), isVisible);
    return lastAt(elements, point, isVisible);
}

Cursor cursorAt(const ElementList& elements, QPoint point)
{
    const Hit hit = mouseTarget(elements, point);
    return hit.element ? hit.element->cursor : Cursor::Arrow;
}

} // namespace veloran
