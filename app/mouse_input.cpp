#include "app/mouse_input.h"

#include "app/hit_test.h"
#include "app/page.h"
#include "app/program.h"

namespace veloran {

void MouseInput::press(Page& page, QPoint point, MouseButton button, bool doubleClick)
{
    const bool left = button == MouseButton::Left;
    // While the left button is held, another button's press belongs to the
    // element that took the left press, wherever the pointer is now; a
    // dragged scroll thumb takes no other button.
    if (dragBox_ && !left)
        return;
    if (captured_ && !left) {
        if (!capturePage_->disabled && !captured_->onMouseDown.isEmpty())
            program_.dispatch(*capturePage_, captured_->onMouseDown, button);
        return;
    }
    // The second press of a double click counts as one only on the page that
    // took the first; a page brought under the pointer by the first click gets
    // an ordinary click.
    const bool secondOfDouble = doubleClick && lastPressPage_ == &page;
    lastPressPage_ = &page;

    if (!program_.stack().userPress(page))
        return;

    const Hit hit = mouseTarget(page.elements(), point);
    if (hit.scrollBox && !hit.element) {
        const ScrollBarPart part = scrollBarPartAt(*hit.scrollBox, point);
        if (left && pressScrollBar(*hit.scrollBox, point)) {
            if (part == ScrollBarPart::Thumb) {
                dragBox_ = hit.scrollBox;
                drag_.start(*hit.scrollBox, point);
            } else {
                held_ = HeldScroll{&page, hit.scrollBox, part, point};
                program_.platform().startScrollRepeat(firstRepeatDelay);
            }
            page.changed();
        }
        return;
    }
    Element* target = hit.element;
    if (!target)
        return;

    if (left) {
        capturePage_ = &page;
        captured_ = target;
        captureOrigin_ = hit.scrollBox ? hit.scrollBox->box.topLeft() - QPoint(0, hit.scrollBox->scrollY()) : QPoint();
        clickArmed_ = !secondOfDouble;
    }
    if (!target->onMouseDown.isEmpty())
        program_.dispatch(page, target->onMouseDown, button);
}

void MouseInput::release(Page& page, QPoint point, MouseButton button)
{
    if (button != MouseButton::Left)
        return;
    dragBox_ = nullptr;
    stopHeldScroll();
    if (!captured_ || capturePage_ != &page) {
        releaseCapture();
        return;
    }
    Element* target = captured_;
    const bool armed = clickArmed_;
    const QRect box = target->box.translated(captureOrigin_);
    releaseCapture();
    if (armed && box.contains(point) && !target->onClick.isEmpty())
        program_.dispatch(page, target->onClick, button);
}

const Element* MouseInput::move(Page& page, QPoint point)
{
    if (dragBox_) {
        drag_.move(*dragBox_, point);
        page.changed();
    }
    if (held_ && held_->page == &page)
        held_->point = point;
    program_.platform().setPointerShape(page, pointerShape(page, point));
    return tooltipAt(page, point);
}

void MouseInput::stackChanged()
{
    if (capturePage_ && !capturePage_->shown)
        releaseCapture();
    if (held_ && !held_->page->shown)
        stopHeldScroll();
    refreshPointer();
}

void MouseInput::refreshPointer()
{
    Platform& platform = program_.platform();
    for (Page* page : program_.stack().pages())
        if (const std::optional<QPoint> point = platform.pointerIn(*page))
            platform.setPointerShape(*page, pointerShape(*page, *point));
}

Cursor MouseInput::pointerShape(const Page& page, QPoint point)
{
    return page.disabled ? Cursor::Arrow : cursorAt(page.elements(), point);
}

const Element* MouseInput::tooltipAt(const Page& page, QPoint point)
{
    if (page.disabled)
        return nullptr;
    const Element* element = tooltipElement(page.elements(), point);
    return element && element->hasTooltip() ? element : nullptr;
}

void MouseInput::releaseCapture()
{
    capturePage_ = nullptr;
    captured_ = nullptr;
    clickArmed_ = false;
    dragBox_ = nullptr;
    stopHeldScroll();
}

void MouseInput::repeatHeldScroll()
{
    if (!held_)
        return;
    // Only while the pointer stays on the part it pressed; the track stops
    // once the thumb has come under the pointer.
    ScrollBox& box = *held_->box;
    const int before = box.scrollY();
    if (scrollBarPartAt(box, held_->point) == held_->part)
        pressScrollBar(box, held_->point);
    if (box.scrollY() != before)
        held_->page->changed();
    program_.platform().startScrollRepeat(repeatInterval);
}

void MouseInput::stopHeldScroll()
{
    if (!held_)
        return;
    held_.reset();
    program_.platform().stopScrollRepeat();
}

} // namespace veloran
