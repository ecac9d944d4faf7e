/*
 * Presents a page to screen readers as a window interface with one child for each item that
 * readPage() lists. The window's interface caches that list and reads it again, on the next query,
 * after pageReadingChanged() has marked it stale. A child keeps only its element's address and
 * looks its item up again when asked, so it follows changes of the page. Presses travel the other
 * way: they are queued on the event loop and then go through the platform's mouse input as a press
 * and a release.
 */
#include "shell/page_accessible.h"

#include <QAccessibleWidget>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <map>

#include "app/program.h"
#include "drawing/page_reading.h"
#include "shell/page_window.h"
#include "shell/qt_platform.h"

namespace veloran {

namespace {

// The second action of a quiz answer: the right button shows the concept it asks about.
const QString lookUpAction = QStringLiteral("lookUp");
const QString pageLanguage = QStringLiteral("cs");

// Declared ahead because each child points back to its page, while the page's own methods create
// and detach children.
class PageAccessible;

// One thing a page shows, as a reader sees it.
class ElementAccessible final : public QAccessibleInterface,
                                public QAccessibleActionInterface,
                                public QAccessibleTextInterface {
public:
    ElementAccessible(PageAccessible& page, const Element* element) : page_(&page), element_(element) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // Pressing.
    QStringList actionNames() const override;
    QString localizedActionName(const QString& name) const override;
    QString localizedActionDescription(const QString& name) const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // Reading: the text, in Czech; nothing to select, no cursor.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Takes a half-open range of content(): text(2, 5) gives the three characters at 2, 3 and 4.
    QString text(int start, int end) const override { return content().mid(start, end - start); }
    int characterCount() const override { return int(content().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override;

    // Called by the page's destructor just before this object is deleted; from then on item()
    // gives null and the queries fall back to their empty answers.
    void detach() { page_ = nullptr; }

private:
    const ReadItem* item() const;
    QString content() const;
    bool readsAsText() const;

    PageAccessible* page_;
    // Only a key to compare with the current items; it is not dereferenced here, so it may outlast
    // its element.
    const Element* element_;
};

// A page window: its title, and its page's things as children.
class PageAccessible final : public QAccessibleWidget {
public:
    explicit PageAccessible(PageWindow* window)
        : QAccessibleWidget(window, window->page().kind() == PageKind::Dialog ? QAccessible::Dialog : QAccessible::Window)
    {
    }

    // Qt's registry owns the children, so they are deleted by id. Each is detached first, so that
    // a query arriving during its deletion cannot reach this half-destroyed page.
    ~PageAccessible() override
    {
        for (const auto& [element, id] : children_) {
            static_cast<ElementAccessible*>(QAccessible::accessibleInterface(id))->detach();
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    PageWindow& pageWindow() const { return *static_cast<PageWindow*>(widget()); }

    // Pointers and references into the list hold only until the next refresh, which replaces the
    // vector's contents. Use them at once and look them up again later.
    const std::vector<ReadItem>& items() const
    {
        if (stale_) {
            items_ = readPage(pageWindow().page());
            stale_ = false;
        }
        return items_;
    }
    void invalidate() { stale_ = true; }

    const ReadItem* itemFor(const Element* element) const
    {
        for (const ReadItem& item : items())
            if (item.element == element)
                return &item;
        return nullptr;
    }

    int childCount() const override { return int(items().size()); }

    // Makes the child on first request and finds it by element afterwards, so a reader keeps the
    // same object for the same element even when a refresh moves it to another index.
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        const Element* element = items()[index].element;
        auto it = children_.find(element);
        if (it == children_.end()) {
            auto* created = new ElementAccessible(const_cast<PageAccessible&>(*this), element);
            it = children_.emplace(element, QAccessible::registerAccessibleInterface(created)).first;
        }
        return QAccessible::accessibleInterface(it->second);
    }

    // Compares only with children already made and creates none. An interface whose element is no
    // longer listed gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            auto it = children_.find(items()[i].element);
            if (it != children_.end() && QAccessible::accessibleInterface(it->second) == child)
                return i;
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The last of the things under the point is the one drawn on top.
        for (int i = childCount() - 1; i >= 0; --i)
            if (QAccessibleInterface* candidate = child(i); candidate->rect().contains(x, y))
                return candidate;
        return nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return pageTitle(pageWindow().page());
        if (t == QAccessible::Description)
            return {};
        return QAccessibleWidget::text(t);
    }

    // Keys do nothing on a page, so nothing on it takes the focus.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Asked of the page each time, because serve() can give the window another one.
        s.modal = pageWindow().page().kind() == PageKind::Dialog;
        return s;
    }

    // Replaces the base class's list, which can offer an action for setting the focus.
    QStringList actionNames() const override { return {}; }

private:
    mutable std::vector<ReadItem> items_;
    // Starts true, so the first call of items() reads the page.
    mutable bool stale_ = true;
    // Grows in child() and is not pruned on a refresh: an element that leaves the page keeps its
    // entry, and its interface reports itself invalid meanwhile.
    mutable std::map<const Element*, QAccessible::Id> children_;
};

bool ElementAccessible::isValid() const
{
    return page_ && item();
}

// A non-null result also proves that page_ is set. rect(), state() and doAction() rely on this
// when they use page_ without testing it.
const ReadItem* ElementAccessible::item() const
{
    return page_ ? page_->itemFor(element_) : nullptr;
}

QWindow* ElementAccessible::window() const
{
    return page_ ? page_->window() : nullptr;
}

QAccessibleInterface* ElementAccessible::parent() const
{
    return page_;
}

// The string that the character offsets of the text interface count in: the item's text, or its
// name where the text is empty.
QString ElementAccessible::content() const
{
    const ReadItem* i = item();
    return i ? (i->text.isEmpty() ? i->name : i->text) : QString();
}

// Decides three things together: whether the text interface is offered, whether Value carries the
// text, and whether the state is read-only.
bool ElementAccessible::readsAsText() const
{
    const ReadItem* i = item();
    return i && (i->role == ReadItem::Role::Paragraph || i->role == ReadItem::Role::Label || i->role == ReadItem::Role::Term);
}

QString ElementAccessible::text(QAccessible::Text t) const
{
    const ReadItem* i = item();
    if (!i)
        return {};
    switch (t) {
    // A picture is named by its description, so Name and Description give the same string for it.
    case QAccessible::Name: return i->role == ReadItem::Role::Picture ? i->description : i->name;
    case QAccessible::Description: return i->description;
    case QAccessible::Value: return readsAsText() ? i->text : QString();
    default: return {};
    }
}

// Gives the visible part of the item in screen coordinates. In a scroll box, an item 20 high at y
// 300, scrolled by 250, moves to y 50; if the scroll box begins at y 55, the clip leaves 15 rows.
// An item scrolled wholly out of view gets an empty rectangle, which state() reports as invisible
// and childAt() cannot hit.
QRect ElementAccessible::rect() const
{
    const ReadItem* i = item();
    if (!i)
        return {};
    QRect box = i->box;
    if (const ScrollBox* scroll = i->scrollBox)
        box = box.translated(0, -scroll->scrollY()) & scroll->box;
    PageWindow& w = page_->pageWindow();
    return QRect(w.mapToGlobal(box.topLeft()), box.size());
}

QAccessible::Role ElementAccessible::role() const
{
    const ReadItem* i = item();
    if (!i)
        return QAccessible::NoRole;
    switch (i->role) {
    case ReadItem::Role::Paragraph: return QAccessible::Paragraph;
    case ReadItem::Role::Label:
    case ReadItem::Role::Term: return QAccessible::StaticText;
    case ReadItem::Role::Picture: return QAccessible::Graphic;
    case ReadItem::Role::Link: return QAccessible::Link;
    case ReadItem::Role::Button: return QAccessible::Button;
    }
    return QAccessible::NoRole;
}

QAccessible::State ElementAccessible::state() const
{
    QAccessible::State s;
    const ReadItem* i = item();
    if (!i) {
        s.invalid = true;
        return s;
    }
    s.disabled = !i->enabled;
    s.readOnly = readsAsText();
    s.linked = i->role == ReadItem::Role::Link;
    s.hasPopup = i->lookUp;
    // The empty rectangle covers an item scrolled out of its box; the second test covers a hidden
    // window, whose items still have boxes.
    if (rect().isEmpty() || !page_->pageWindow().isVisible())
        s.invisible = s.offscreen = true;
    return s;
}

// Each base class has its own address inside this object, so the pointer must be cast to the exact
// interface before it becomes void*; a bare this would point at the wrong part. Pictures, links
// and buttons get null for the text interface.
void* ElementAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    if (type == QAccessible::TextInterface && readsAsText())
        return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
}

// An enabled button with a look-up offers press and lookUp, one without it only press, and a
// disabled one nothing. doAction() accepts just what this list holds.
QStringList ElementAccessible::actionNames() const
{
    const ReadItem* i = item();
    if (!i || !i->enabled || (i->role != ReadItem::Role::Link && i->role != ReadItem::Role::Button))
        return {};
    QStringList names{pressAction()};
    if (i->lookUp)
        names << lookUpAction;
    return names;
}

QString ElementAccessible::localizedActionName(const QString& name) const
{
    if (name == lookUpAction)
        return QStringLiteral("Vysvětlit pojem");
    return name == pressAction() ? QStringLiteral("Stisknout") : QAccessibleActionInterface::localizedActionName(name);
}

QString ElementAccessible::localizedActionDescription(const QString& name) const
{
    if (name == lookUpAction)
        return QStringLiteral("Ukáže výklad pojmu, na který se odpověď ptá");
    return name == pressAction() ? QStringLiteral("Jako klepnutí levým tlačítkem myši")
                                 : QAccessibleActionInterface::localizedActionDescription(name);
}

void ElementAccessible::doAction(const QString& name)
{
    // Refuses unknown names and items that are disabled or gone. Passing it also means page_ is
    // set, which the lines below need.
    if (!actionNames().contains(name))
        return;
    const MouseButton button = name == lookUpAction ? MouseButton::Right : MouseButton::Left;
    // The click runs from the event loop, as a real one would: an action that
    // opens a modal dialog must not hold the reader's call open.
    QPointer<PageWindow> window = &page_->pageWindow();
    // Copied out because the lambda must not capture this: the interface may be deleted before the
    // timer fires.
    const Element* element = element_;
    QTimer::singleShot(0, window, [window, element, button] {
        if (!window)
            return;
        // Everything is looked up afresh, since the page may have changed, or the window been
        // given another one, after the reader's call returned. If the element is no longer listed,
        // the press is dropped.
        auto* self = dynamic_cast<PageAccessible*>(QAccessible::queryAccessibleInterface(window));
        const ReadItem* i = self ? self->itemFor(element) : nullptr;
        auto* platform = dynamic_cast<QtPlatform*>(&window->page().program().platform());
        if (!i || !platform)
            return;
        Page& page = window->page();
        const std::optional<QPoint> point = clickPoint(page, *i);
        if (!point)
            return;
        // The same order as for a real click in PageWindow: the tooltip goes first, then the
        // press. The release at the same point completes the click.
        platform->tooltip().dismiss();
        platform->mouse().press(page, *point, button);
        platform->mouse().release(page, *point, button);
    });
}

// The whole text is a single run with one language. In a text of 12 characters, offsets 0 to 12
// give the range 0 to 12, while 13 or a negative offset gives -1 for both ends.
QString ElementAccessible::attributes(int offset, int* start, int* end) const
{
    *start = 0;
    *end = characterCount();
    if (offset < 0 || offset > *end)
        *start = *end = -1;
    return QStringLiteral("language:%1;").arg(pageLanguage);
}

// Qt calls this with the object's class name, then with those of its base classes, until some
// factory answers. Null therefore means "not ours" and leaves the object to Qt's own interfaces.
QAccessibleInterface* pageFactory(const QString& key, QObject* object)
{
    if (auto* window = qobject_cast<PageWindow*>(object))
        return new PageAccessible(window);
    // The tooltip popup is a plain widget that paints its text: a reader
    // knows it as a tooltip, named by that text.
    auto* widget = qobject_cast<QWidget*>(object);
    // The key must be QWidget itself, so a tooltip of a derived class is first offered under its
    // own class name.
    if (key == QStringLiteral("QWidget") && widget && widget->windowType() == Qt::ToolTip)
        return new QAccessibleWidget(widget, QAccessible::ToolTip);
    return nullptr;
}

} // namespace

// The default locale set here is process-wide: it also governs each QLocale made later without a
// language of its own.
void installPageAccessibility()
{
    QAccessible::installFactory(pageFactory);
    // The application's language as readers see it: every page is Czech.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
}

// Runs on each change of a page, so it returns at once when no reader is active.
void pageReadingChanged(PageWindow& window)
{
    if (!QAccessible::isActive())
        return;
    auto* page = dynamic_cast<PageAccessible*>(QAccessible::queryAccessibleInterface(&window));
    if (!page)
        return;
    // Must come before the events: a reader may query the page while handling them and would
    // otherwise get the old list. Two events are sent because both the children and the title may
    // differ.
    page->invalidate();
    QAccessibleEvent reorder(page, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
    QAccessibleEvent renamed(page, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

// The name is set even with no reader active, so one that starts while the popup is showing still
// finds its text.
void announceTooltip(QWidget& popup, const QString& text)
{
    popup.setAccessibleName(text);
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(&popup, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

} // namespace veloran
