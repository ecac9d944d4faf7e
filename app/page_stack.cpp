#include "app/page_stack.h"

#include <algorithm>

#include "app/page.h"
#include "pictures/errors.h"

namespace veloran {

namespace {

QPoint centred(QSize area, QSize window)
{
    return {std::max(0, (area.width() - window.width()) / 2),
            std::max(0, (area.height() - window.height()) / 2)};
}

} // namespace

void PageStack::show(Page& page)
{
    if (!page.shown) {
        if (!page.placed) {
            const QSize area = page.placement() == Placement::ScreenCenter ? platform_.primaryScreenSize()
                                                                          : platform_.desktopSize();
            page.position = centred(area, page.clientSize());
            page.placed = true;
        }
        page.shown = true;
        stack_.insert(stack_.begin(), &page);
        platform_.showWindow(page);
    } else {
        raise(page);
    }
    // A page disabled by the modal state can be raised but not activated.
    if (!page.disabled)
        activate(page);
    platform_.stackChanged();
}

void PageStack::userClose(Page& page)
{
    if (!page.disabled)
        close(page);
}

void PageStack::close(Page& page)
{
    if (&page == modal_) {
        modalEndRequested_ = true;
        return;
    }
    if (&page == main_) {
        quitRequested_ = true;
        platform_.requestQuit();
        return;
    }
    if (!page.shown)
        return;
    const bool wasActive = active_ == &page;
    remove(page);
    if (wasActive) {
        active_ = nullptr;
        if (Page* next = highestEnabled()) {
            activate(*next);
            // Left to itself, the window system would give the focus to a
            // window of its own choice, a page beneath or another program.
            platform_.raiseWindow(*next);
        }
    }
    platform_.stackChanged();
}

void PageStack::showModal(Page& dialog)
{
    if (dialog.shown || &dialog == modal_)
        throw UserError(QStringLiteral("Cannot make a visible window modal"));

    platform_.releaseMouseCapture();
    Page* const caller = focused_;
    Page* const activeBefore = active_;
    focused_ = &dialog;

    std::vector<Page*> disabledHere;
    for (Page* page : stack_) {
        if (!page->disabled) {
            page->disabled = true;
            platform_.setWindowEnabled(*page, false);
            disabledHere.push_back(page);
        }
    }

    Page* const outerModal = modal_;
    const bool outerEndRequested = modalEndRequested_;
    modal_ = &dialog;
    modalEndRequested_ = false;

    show(dialog);
    // The dialog is focused already, so show() did not activate it: send it explicitly.
    dialog.onActivate();

    platform_.runEventsUntil([this] { return modalEndRequested_ || quitRequested_; });

    const bool dialogWasActive = active_ == &dialog;
    remove(dialog);
    for (Page* page : disabledHere) {
        page->disabled = false;
        platform_.setWindowEnabled(*page, true);
    }
    modal_ = outerModal;
    modalEndRequested_ = outerEndRequested;
    // The caller becomes focused before it is active again, so its OnActivate does not run.
    focused_ = caller;
    if (dialogWasActive) {
        active_ = activeBefore;
        if (activeBefore && activeBefore->shown && !quitRequested_)
            platform_.raiseWindow(*activeBefore);
    }
    platform_.stackChanged();
}

void PageStack::windowActivated(Page& page)
{
    // The main window is the program's one task-bar entry: bringing the
    // program back from there activates it even while pages stand above it.
    // The page the user works on takes the focus back.
    if (&page == main_ && active_ && active_ != &page && active_->shown && stack_.front() != &page)
        platform_.raiseWindow(*active_);
}

bool PageStack::userPress(Page& page)
{
    if (page.disabled) {
        // A window manager raises a window on any press: the dialog goes back
        // in front, so the press leaves the disabled page as it was.
        if (modal_)
            platform_.raiseWindow(*modal_);
        return false;
    }
    if (active_ != &page) {
        raise(page);
        activate(page);
        platform_.stackChanged();
    }
    return true;
}

void PageStack::raise(Page& page)
{
    auto it = std::find(stack_.begin(), stack_.end(), &page);
    if (it != stack_.end())
        stack_.erase(it);
    stack_.insert(stack_.begin(), &page);
    platform_.raiseWindow(page);
}

void PageStack::activate(Page& page)
{
    active_ = &page;
    if (focused_ != &page) {
        focused_ = &page;
        page.onActivate();
    }
}

void PageStack::remove(Page& page)
{
    stack_.erase(std::remove(stack_.begin(), stack_.end(), &page), stack_.end());
    page.shown = false;
    platform_.hideWindow(page);
}

Page* PageStack::highestEnabled() const
{
    for (Page* page : stack_)
        if (!page->disabled)
            return page;
    return nullptr;
}

} // namespace veloran
