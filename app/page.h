#pragma once

#include <QPoint>
#include <QSet>
#include <QString>

#include <functional>
#include <map>
#include <vector>

#include "app/action.h"
#include "app/element.h"
#include "app/font_description.h"
#include "app/page_kind.h"

namespace veloran {

class Program;

// One picture file that a page's OnCreate loads into one of its images.
struct PictureLoad {
    QString image;  // element name
    QString path;   // as written: "data\\uvod001.jpg"
};

// Told when something visible on a page changed and it must be painted again.
class PageObserver {
public:
    virtual ~PageObserver() = default;
    virtual void pageChanged(class Page& page) = 0;
};

// One page of the program: its window properties, its ordered element list,
// its handlers bound by name, its picture loads, and its place on the stack.
// Pages are built once at start-up and live until the program ends.
class Page {
public:
    // A page of the program, of the kind its catalogue gives.
    Page(int number, Program* program);
    Page(int number, PageKind kind, Program* program);
    virtual ~Page() = default;
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    int number() const { return number_; }
    QString name() const;  // "Form104"
    PageKind kind() const { return kind_; }
    QSize clientSize() const { return veloran::clientSize(kind_); }
    Placement placement() const { return veloran::placement(kind_); }

    FontSpec font;  // the page font, for labels without their own

    Program& program() const { return *program_; }

    // --- description ---
    // Labels are measured when the page is first looked into (drawn, hit,
    // searched), not when they are added: building a page that is never
    // opened measures no text.
    ElementList& elements() { layOut(); return elements_; }
    const ElementList& elements() const { layOut(); return elements_; }
    // Runs `place` right after the labels are measured, for a builder that
    // places elements by a label's size.
    void whenMeasured(std::function<void()> place);
    Element* find(const QString& name) const;
    Label* labelNamed(const QString& name) const;
    Image* imageNamed(const QString& name) const;

    // Adds an element at the end of the list; gives it a name ("Label7") if it has none.
    template <class E>
    E& add(std::unique_ptr<E> element)
    {
        E& ref = *element;
        adopt(ref);
        elements_.push_back(std::move(element));
        return ref;
    }

    // Binds an element's event to a handler of this page. Several elements may
    // share one handler name; binding a name to two different actions is a bug.
    void bindClick(Element& element, const Action& action, QString handlerName = {});
    void bindMouseDown(Element& element, const Action& action, QString handlerName = {});
    // `element`'s click runs the very handler `boundAlready`'s click runs.
    void shareClick(Element& element, const Element& boundAlready);
    const std::map<QString, Action>& handlers() const { return handlers_; }
    const Action* handler(const QString& name) const;

    std::vector<PictureLoad>& loads() { return loads_; }
    const std::vector<PictureLoad>& loads() const { return loads_; }

    // OnCreate: picture loading, after the whole page exists. A failure ends it
    // and propagates to the builder, which reports it.
    virtual void onCreate();
    bool hasOnCreate() const;
    // OnActivate: only question pages have one.
    virtual bool hasOnActivate() const { return false; }
    virtual void onActivate() {}

    // --- run-time changes ---
    void setCaption(Label& label, const QString& caption);
    void setEnabled(Element& element, bool enabled);
    void assignPicture(Image& image, std::shared_ptr<const Picture> picture);
    void changed();

    // --- state kept by the page stack ---
    bool shown = false;
    bool placed = false;     // centred on its first showing, then kept
    QPoint position;
    bool disabled = false;   // by the modal state
    PageObserver* observer = nullptr;

    // Adds an element to a scroll box's content.
    template <class E>
    E& addChild(ScrollBox& box, std::unique_ptr<E> element)
    {
        E& ref = *element;
        adopt(ref);
        box.children.push_back(std::move(element));
        return ref;
    }

private:
    void adopt(Element& element);
    void layOut() const;
    void bind(QString& slot, Element& element, const Action& action, QString handlerName, const char* event);

    int number_;
    PageKind kind_;
    Program* program_;
    ElementList elements_;
    std::map<QString, Action> handlers_;
    std::vector<PictureLoad> loads_;
    std::map<Element::Kind, int> nameCounters_;
    QSet<QString> givenNames_;
    mutable bool unmeasured_ = false;  // some label still waits for layOut()
    mutable std::vector<std::function<void()>> placements_;
};

} // namespace veloran
