/*
 * Runs the tooltip as a state machine fed by pointer moves, timer shots and dismissals, with one
 * timer serving both the show and the hide delay. The current element is kept by pointer and read
 * when the timer fires, so it must stay alive until the machine lets go of it.
 */
#include "app/tooltip.h"

#include "app/element.h"

namespace veloran {

void TooltipMachine::pointerMoved(const Element* element, QPoint pointer)
{
    if (element && !element->hasTooltip())
        element = nullptr;
    pointer_ = pointer;

    switch (state_) {
    case State::Idle:
    case State::Waiting:
        if (!element) {
            output_.stopTimer();
            state_ = State::Idle;
            element_ = nullptr;
            return;
        }
        // Any movement before the tooltip shows starts the delay again.
        element_ = element;
        state_ = State::Waiting;
        output_.startTimer(showDelay);
        return;
    case State::Showing:
    case State::TimedOut:
        // After a timeout this keeps the tip hidden until the pointer leaves the element; while
        // showing, it leaves the hide timer running.
        if (element == element_)
            return;
        if (!element) {
            if (state_ == State::Showing)
                output_.hideTip();
            output_.stopTimer();
            state_ = State::Idle;
            element_ = nullptr;
            return;
        }
        showNow(element, pointer);
        return;
    }
}

void TooltipMachine::timerFired()
{
    // The state tells which delay has run out; the tip appears at the last pointer position
    // recorded.
    if (state_ == State::Waiting) {
        showNow(element_, pointer_);
    } else if (state_ == State::Showing) {
        output_.hideTip();
        state_ = State::TimedOut;
    }
}

void TooltipMachine::dismiss()
{
    if (state_ == State::Showing)
        output_.hideTip();
    output_.stopTimer();
    state_ = State::Idle;
    element_ = nullptr;
}

void TooltipMachine::showNow(const Element* element, QPoint pointer)
{
    element_ = element;
    state_ = State::Showing;
    output_.showTip(element->hint, pointer);
    output_.startTimer(hideDelay);
}

} // namespace veloran
