#pragma once

#include <QString>

#include <map>
#include <memory>
#include <vector>

#include "app/page.h"
#include "app/page_catalogue.h"
#include "app/page_stack.h"
#include "app/platform.h"

namespace veloran {

class UserError;

// The whole program: the pages in creation order, the page stack and the
// operations every handler uses. One instance per process (and one per test).
class Program {
public:
    // `dataRoot` is the folder that holds data/; paths stay as written in messages.
    // `catalogue` names the pages build() makes, in their order.
    Program(Platform& platform, QString title, QString dataRoot, PageCatalogue catalogue);
    ~Program();

    // Builds every page in the creation order and runs each OnCreate; a failed
    // OnCreate is reported in the error box and start-up goes on.
    void build();
    // Shows the main window.
    void start();
    // build(), start(), then handles events until the main window is closed.
    void exec();

    const QString& title() const { return title_; }
    const std::vector<std::unique_ptr<Page>>& pages() const { return pages_; }
    Page& page(int number) const;
    Page* findPage(int number) const;
    // The kind the catalogue gives page `number`; a content page when it has none.
    PageKind kindOf(int number) const;
    PageStack& stack() { return stack_; }
    Platform& platform() { return platform_; }

    // The page operations.
    void show(int number) { stack_.show(page(number)); }
    void close(Page& page) { stack_.close(page); }
    void showModal(int number);

    // Runs the handler an element event names, with the button that caused it.
    // An error escaping the handler is shown and the program goes on.
    void dispatch(Page& page, const QString& handlerName, MouseButton button);
    void runAction(Page& page, const Action& action, MouseButton button);

    // Reads a picture file by its written path ("data\\uvod001.jpg").
    std::shared_ptr<const Picture> loadPicture(const QString& writtenPath) const;
    QString resolveDataPath(const QString& writtenPath) const;

    void report(const UserError& error);

private:
    Platform& platform_;
    QString title_;
    QString dataRoot_;
    PageCatalogue catalogue_;
    PageStack stack_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::map<int, Page*> byNumber_;
    int deferredShow_ = -1;
};

} // namespace veloran
