/*
 * Keeps a page's elements, their names and the handlers bound to them, and puts off measuring text
 * until someone looks at the elements. Adding a label or a placement sets a flag; the next find()
 * or elements() call then measures the labels and runs the placements, in that order. Elements
 * store handler names, which are looked up in the page's table. The run-time setters finish with
 * changed(), which passes the news to the observer.
 */
#include "app/page.h"

#include "app/label_measure.h"
#include "app/program.h"
#include "pictures/picture_loading.h"

#include <stdexcept>
#include <utility>

namespace veloran {

namespace {

const char* kindPrefix(Element::Kind kind)
{
    switch (kind) {
    case Element::Kind::Shape: return "Shape";
    case Element::Kind::Label: return "Label";
    case Element::Kind::Image: return "Image";
    case Element::Kind::ScrollBox: return "ScrollBox";
    }
    return "Element";
}

// "Label7": every page counts from 1, so the names are made once for all
// pages and shared, not allocated again for each element.
const QString& generatedName(Element::Kind kind, int number)
{
    static std::map<Element::Kind, std::vector<QString>> made;
    std::vector<QString>& names = made[kind];
    // Number 1 sits at index 0, so numbers start at 1. Growing the vector can move its strings, so
    // a caller must copy the returned name at once.
    while (int(names.size()) < number)
        names.push_back(QLatin1String(kindPrefix(kind)) + QString::number(names.size() + 1));
    return names[std::size_t(number) - 1];
}

Element* findIn(const ElementList& list, const QString& name)
{
    for (const auto& element : list) {
        if (element->name == name)
            return element.get();
        if (element->kind() == Element::Kind::ScrollBox) {
            if (Element* inner = findIn(static_cast<ScrollBox&>(*element).children, name))
                return inner;
        }
    }
    return nullptr;
}

Image* asImage(Element* element)
{
    return element && element->kind() == Element::Kind::Image ? static_cast<Image*>(element) : nullptr;
}

void layOutAll(const ElementList& list, const FontSpec& pageFont)
{
    for (const auto& element : list) {
        if (element->kind() == Element::Kind::Label) {
            auto& label = static_cast<Label&>(*element);
            // Labels already marked are skipped, so a pass caused by one new label does not
            // measure them again.
            if (!label.laidOut)
                measureLabel(label, pageFont);
        } else if (element->kind() == Element::Kind::ScrollBox) {
            layOutAll(static_cast<ScrollBox&>(*element).children, pageFont);
        }
    }
}

} // namespace

// Without a program there is no catalogue to ask and the kind falls back to Content. Such a page
// can be built, but onCreate needs the program for its picture loads.
Page::Page(int number, Program* program)
    : Page(number, program ? program->kindOf(number) : PageKind::Content, program)
{
}

Page::Page(int number, PageKind kind, Program* program)
    : number_(number)
    , kind_(kind)
    , program_(program)
{
    font = FontSpec{.name = QStringLiteral("MS Sans Serif"), .height = -11};
}

QString Page::name() const
{
    // Padded to three digits: 7 gives "Form007".
    return QStringLiteral("Form%1").arg(number_, 3, 10, QLatin1Char('0'));
}

Element* Page::find(const QString& name) const
{
    layOut();
    return findIn(elements_, name);
}

void Page::layOut() const
{
    // The flag is cleared before the work starts, so a placement that calls find() or elements()
    // returns here at once instead of recursing.
    if (!std::exchange(unmeasured_, false))
        return;
    layOutAll(elements_, font);
    // The list is taken out before it is walked: each placement runs once, and one that calls
    // whenMeasured adds to a fresh list for the next pass.
    for (const auto& place : std::exchange(placements_, {}))
        place();
}

void Page::whenMeasured(std::function<void()> place)
{
    placements_.push_back(std::move(place));
    unmeasured_ = true;
}

Label* Page::labelNamed(const QString& name) const
{
    Element* e = find(name);
    return e && e->kind() == Element::Kind::Label ? static_cast<Label*>(e) : nullptr;
}

Image* Page::imageNamed(const QString& name) const
{
    return asImage(find(name));
}

void Page::adopt(Element& element)
{
    // Generated names ("Label7") are unique among themselves by their counter;
    // only names given by a description can clash, with either kind.
    if (element.name.isEmpty()) {
        int& counter = nameCounters_[element.kind()];
        // The counter moves on past given names: if a description already used "Label1", the first
        // unnamed label becomes "Label2".
        do {
            element.name = generatedName(element.kind(), ++counter);
        } while (givenNames_.contains(element.name));
    } else {
        // Searches the list directly because find() would measure the labels while the page is
        // still being built.
        if (findIn(elements_, element.name))
            throw std::logic_error("duplicate element name " + element.name.toStdString() + " on " + name().toStdString());
        givenNames_.insert(element.name);
    }
    if (element.kind() == Element::Kind::Label)
        unmeasured_ = true;
}

void Page::bind(QString& slot, Element& element, const Action& action, QString handlerName, const char* event)
{
    // The default name is built from the element's own, so add the element before binding:
    // "Label7" gives "Label7Click".
    if (handlerName.isEmpty())
        handlerName = element.name + QLatin1String(event);
    // An existing entry is kept, so when a name is bound again with the same family and target,
    // the first action stays in force.
    auto [it, inserted] = handlers_.try_emplace(handlerName, action);
    if (!inserted && (it->second.family != action.family || it->second.target != action.target))
        throw std::logic_error("handler " + handlerName.toStdString() + " bound to two actions on " + name().toStdString());
    slot = handlerName;
}

void Page::bindClick(Element& element, const Action& action, QString handlerName)
{
    bind(element.onClick, element, action, std::move(handlerName), "Click");
}

void Page::bindMouseDown(Element& element, const Action& action, QString handlerName)
{
    bind(element.onMouseDown, element, action, std::move(handlerName), "MouseDown");
}

void Page::shareClick(Element& element, const Element& boundAlready)
{
    if (boundAlready.onClick.isEmpty())
        throw std::logic_error("sharing the click of unbound " + boundAlready.name.toStdString() + " on " + name().toStdString());
    element.onClick = boundAlready.onClick;
}

const Action* Page::handler(const QString& name) const
{
    auto it = handlers_.find(name);
    // Map entries stay where they are when others are added, so the pointer survives later
    // bindings.
    return it == handlers_.end() ? nullptr : &it->second;
}

bool Page::hasOnCreate() const
{
    return !loads_.empty();
}

void Page::onCreate()
{
    for (const PictureLoad& load : loads_) {
        // Looked up without measuring: loading needs no label's size.
        Image* target = asImage(findIn(elements_, load.image));
        if (!target)
            throw std::logic_error("picture load into unknown image " + load.image.toStdString());
        // If a load throws, the pictures assigned before it stay and the remaining loads are not
        // tried.
        assignPicture(*target, program_->loadPicture(load.path));
    }
}

void Page::setCaption(Label& label, const QString& caption)
{
    label.setCaptionRaw(caption);
    // Measured here because the page may have been laid out already, and before changed() so that
    // the observer finds the new lines.
    measureLabel(label, font);
    changed();
}

void Page::setEnabled(Element& element, bool enabled)
{
    element.enabled = enabled;
    changed();
}

void Page::assignPicture(Image& image, std::shared_ptr<const Picture> picture)
{
    image.assign(std::move(picture));
    changed();
}

void Page::changed()
{
    // A page starts with no observer, and until one is set its changes notify nobody.
    if (observer)
        observer->pageChanged(*this);
}

} // namespace veloran
