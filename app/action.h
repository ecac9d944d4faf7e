#pragma once

#include <QString>

#include <functional>

#include "app/element.h"
#include "app/page_numbers.h"

namespace veloran {

class Page;

// What a handler does. Every handler of every page carries out exactly one of
// these families; the quiz adds handlers of its own kind (Custom).
enum class ActionFamily {
    Show,              // Show(target)
    Back,              // Close(this page): going back; on the intro page, the end
    Modal,             // ShowModal(Form020)
    RightClickShow,    // right button only: Show(target)
    PressShow,         // any button: Show(target)
    Switch,            // Show(target), then Close(this page)
    PressSwitch,       // the same on a press of any button
    ExitConfirmation,  // Close(Form000), which ends the program
    Custom,            // a page's own handler (the quiz)
};

struct Action {
    ActionFamily family = ActionFamily::Custom;
    int target = -1;  // page number for the families that show a page
    QString customKind;  // names a Custom handler's role, for tests and the registry walk
    std::function<void(Page&, MouseButton)> run;  // only for Custom

    static Action show(int page) { return {ActionFamily::Show, page, {}, {}}; }
    static Action close() { return {ActionFamily::Back, -1, {}, {}}; }
    static Action modal() { return {ActionFamily::Modal, pageNumber::exitDialog, {}, {}}; }
    static Action rightClickShow(int page) { return {ActionFamily::RightClickShow, page, {}, {}}; }
    static Action pressShow(int page) { return {ActionFamily::PressShow, page, {}, {}}; }
    static Action switchTo(int page) { return {ActionFamily::Switch, page, {}, {}}; }
    static Action pressSwitch(int page) { return {ActionFamily::PressSwitch, page, {}, {}}; }
    static Action exitConfirmation() { return {ActionFamily::ExitConfirmation, 0, {}, {}}; }
    static Action custom(QString kind, std::function<void(Page&, MouseButton)> body)
    {
        return {ActionFamily::Custom, -1, std::move(kind), std::move(body)};
    }
};

} // namespace veloran
