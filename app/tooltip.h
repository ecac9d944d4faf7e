#pragma once

#include <QPoint>
#include <QString>

namespace veloran {

class Element;

// What the tooltip machine drives: the popup and one one-shot timer.
class TooltipOutput {
public:
    virtual ~TooltipOutput() = default;
    virtual void showTip(const QString& text, QPoint pointer) = 0;
    virtual void hideTip() = 0;
    virtual void startTimer(int milliseconds) = 0;
    virtual void stopTimer() = 0;
};

// The one tooltip of the program. A tooltip appears 500 ms after the pointer
// comes to rest on an element with a hint, hides itself after 2,500 ms and
// does not come back on that element; moving straight on to another element
// with a hint shows its tooltip at once.
class TooltipMachine {
public:
    enum class State { Idle, Waiting, Showing, TimedOut };
    static constexpr int showDelay = 500;
    static constexpr int hideDelay = 2500;

    explicit TooltipMachine(TooltipOutput& output) : output_(output) {}

    // The pointer moved; `element` is the tooltip element at the new point
    // (nullptr or one without a tooltip: no tooltip there).
    void pointerMoved(const Element* element, QPoint globalPointer);
    void timerFired();
    // A button press or release, a wheel turn, a key, or the pointer leaving
    // every window of the program.
    void dismiss();

    State state() const { return state_; }
    const Element* element() const { return element_; }

private:
    void showNow(const Element* element, QPoint pointer);

    TooltipOutput& output_;
    State state_ = State::Idle;
    const Element* element_ = nullptr;
    QPoint pointer_;
};

} // namespace veloran
