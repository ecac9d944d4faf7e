#pragma once

#include <vector>

#include "app/platform.h"

namespace veloran {

class Page;

// The shown pages, top first, with the active, focused and modal page. This
// model decides everything, including when OnActivate runs; the windows follow
// it through the platform.
class PageStack {
public:
    explicit PageStack(Platform& platform) : platform_(platform) {}

    void setMainWindow(Page* page) { main_ = page; }
    Page* mainWindow() const { return main_; }

    void show(Page& page);
    void close(Page& page);
    // Throws UserError("Cannot make a visible window modal") when the dialog is already shown.
    void showModal(Page& dialog);

    // The user pressed a button on a shown page. Returns false when the page is
    // disabled by a modal dialog: the press does nothing there, and the dialog
    // comes back to the front.
    bool userPress(Page& page);
    // The window system activated a page's window of its own accord.
    void windowActivated(Page& page);
    // The window system asked to close a page. A page disabled by a modal
    // dialog takes no request, as it takes no press: hidden under the dialog,
    // it would become active again, hidden, when the dialog closes.
    void userClose(Page& page);

    const std::vector<Page*>& pages() const { return stack_; }  // top first
    Page* active() const { return active_; }
    Page* focused() const { return focused_; }
    Page* modal() const { return modal_; }
    bool quitRequested() const { return quitRequested_; }

private:
    void raise(Page& page);
    void activate(Page& page);
    void remove(Page& page);
    Page* highestEnabled() const;

    Platform& platform_;
    std::vector<Page*> stack_;
    Page* main_ = nullptr;
    Page* active_ = nullptr;
    Page* focused_ = nullptr;
    Page* modal_ = nullptr;
    bool modalEndRequested_ = false;
    bool quitRequested_ = false;
};

} // namespace veloran
