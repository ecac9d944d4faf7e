/*
 * Builds the pages from the catalogue and turns their events into operations on the page stack.
 * build() has to run before a page is looked up by number, since it fills the number map; exec()
 * then shows the main page and handles events until the stack reports a quit request. dispatch()
 * finds the named handler and runAction() carries it out, with a UserError or std::exception
 * ending in the error box.
 */
#include "app/program.h"

#include "app/page_numbers.h"
#include "pictures/errors.h"
#include "pictures/picture_loading.h"

#include <stdexcept>

namespace veloran {

Program::Program(Platform& platform, QString title, QString dataRoot, PageCatalogue catalogue)
    : platform_(platform)
    , title_(std::move(title))
    , dataRoot_(std::move(dataRoot))
    , catalogue_(catalogue)
    , stack_(platform)
{
}

Program::~Program() = default;

void Program::build()
{
    for (const CatalogueRow& row : catalogue_) {
        auto page = row.build(*this);
        Page& ref = *page;
        // Registered and owned before OnCreate runs, so a page whose OnCreate throws UserError can
        // still be shown. The reference stays valid as the vector grows, because the page itself
        // lives on the heap.
        byNumber_[row.number] = &ref;
        pages_.push_back(std::move(page));
        try {
            ref.onCreate();
        } catch (const UserError& error) {
            report(error);
        }
    }
    // Throws std::logic_error when the catalogue has no intro page.
    stack_.setMainWindow(&page(pageNumber::intro));
}

void Program::start()
{
    stack_.show(page(pageNumber::intro));
}

void Program::exec()
{
    build();
    start();
    platform_.runEventsUntil([this] { return stack_.quitRequested(); });
}

Page* Program::findPage(int number) const
{
    auto it = byNumber_.find(number);
    return it == byNumber_.end() ? nullptr : it->second;
}

PageKind Program::kindOf(int number) const
{
    for (const CatalogueRow& row : catalogue_)
        if (row.number == number)
            return row.kind;
    return PageKind::Content;
}

Page& Program::page(int number) const
{
    Page* p = findPage(number);
    if (!p)
        throw std::logic_error("no page " + std::to_string(number));
    return *p;
}

void Program::showModal(int number)
{
    stack_.showModal(page(number));
    // Reached once the dialog's nested event loop has ended. -1 means no target is waiting; a quit
    // request suppresses the showing.
    if (deferredShow_ >= 0 && !stack_.quitRequested()) {
        const int target = deferredShow_;
        deferredShow_ = -1;
        show(target);
    }
}

void Program::dispatch(Page& page, const QString& handlerName, MouseButton button)
{
    const Action* action = page.handler(handlerName);
    if (!action)
        return;
    try {
        runAction(page, *action, button);
    } catch (const UserError& error) {
        report(error);
    } catch (const std::exception& error) {
        report(UserError(QString::fromStdString(error.what())));
    }
}

void Program::runAction(Page& page, const Action& action, MouseButton button)
{
    switch (action.family) {
    case ActionFamily::Show:
        // A show from the open dialog itself (the exit dialog's logo) closes the
        // dialog first and shows its target once the dialog is gone, so no page
        // ever comes up above a modal dialog it cannot reach.
        if (stack_.modal() == &page) {
            // close() on the modal page only requests its end; showModal() picks the target up
            // when the loop returns.
            deferredShow_ = action.target;
            close(page);
            return;
        }
        show(action.target);
        return;
    case ActionFamily::Back:
        close(page);
        return;
    case ActionFamily::Modal:
        showModal(action.target);
        return;
    case ActionFamily::RightClickShow:
        if (button == MouseButton::Right)
            show(action.target);
        return;
    case ActionFamily::PressShow:
        show(action.target);
        return;
    case ActionFamily::Switch:
    case ActionFamily::PressSwitch:
        // An enabled target becomes active first, so closing this page hands activation to no page
        // beneath it.
        show(action.target);
        close(page);
        return;
    case ActionFamily::ExitConfirmation:
        // This raises the quit request, which ends a modal dialog's loop too.
        close(this->page(pageNumber::intro));
        return;
    case ActionFamily::Custom:
        if (action.run)
            action.run(page, button);
        return;
    }
}

QString Program::resolveDataPath(const QString& writtenPath) const
{
    QString relative = writtenPath;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return dataRoot_ + QLatin1Char('/') + relative;
}

std::shared_ptr<const Picture> Program::loadPicture(const QString& writtenPath) const
{
    return loadPictureFile(writtenPath, resolveDataPath(writtenPath));
}

void Program::report(const UserError& error)
{
    platform_.showError(title_, withFullStop(error.message()));
}

} // namespace veloran
