#include "drawing/page_preparation.h"

#include <QPainter>

#include "app/program.h"
#include "drawing/colors.h"
#include "drawing/page_painter.h"
#include "pictures/deferred_picture.h"

namespace veloran {

namespace {

// Calls `visit` for every element of a list and of its scroll boxes.
void forEachElement(const ElementList& list, const std::function<void(const Element&)>& visit)
{
    for (const auto& element : list) {
        visit(*element);
        if (element->kind() == Element::Kind::ScrollBox)
            forEachElement(static_cast<const ScrollBox&>(*element).children, visit);
    }
}

// A photo or bitmap, decoded only when its page is shown.
bool decodedWhenShown(const Picture& picture)
{
    return dynamic_cast<const DeferredPicture*>(&picture) != nullptr;
}

} // namespace

void decodePicturesAhead(const Page& page)
{
    forEachElement(page.elements(), [](const Element& element) {
        if (element.kind() != Element::Kind::Image)
            return;
        if (const auto* deferred = dynamic_cast<const DeferredPicture*>(static_cast<const Image&>(element).picture()))
            deferred->decodeAhead();
    });
}

bool PagePreparation::step()
{
    while (work_.empty()) {
        const auto& pages = program_.pages();
        if (nextPage_ >= pages.size()) {
            scratch_ = QImage();
            return false;
        }
        plan(*pages[nextPage_++]);
    }
    const std::function<void()> piece = std::move(work_.front());
    work_.pop_front();
    piece();
    return !work_.empty() || nextPage_ < program_.pages().size();
}

void PagePreparation::plan(Page& page)
{
    // Measuring the labels comes first: pictures may be placed by them.
    work_.push_back([this, &page] {
        forEachElement(page.elements(), [this](const Element& element) {
            if (element.kind() != Element::Kind::Image)
                return;
            const Picture* picture = static_cast<const Image&>(element).picture();
            if (picture && !decodedWhenShown(*picture))
                work_.push_front([picture] { picture->prepare(); });
        });
    });
    // The glyphs: the fonts cache each glyph the first time it is drawn,
    // wherever it lands, so a small image takes them all; so do the outlines
    // of the masks, kept per figure and size.
    work_.push_back([this, &page] {
        if (scratch_.isNull())
            scratch_ = QImage(64, 64, QImage::Format_RGB32);
        QPainter painter(&scratch_);
        forEachElement(page.elements(), [&](const Element& element) {
            if (element.kind() == Element::Kind::Label) {
                paintLabel(painter, static_cast<const Label&>(element), page.font, colors::ground(page.kind()));
            } else if (element.kind() == Element::Kind::Shape && static_cast<const Shape&>(element).mask) {
                paintShape(painter, static_cast<const Shape&>(element));
            } else if (element.kind() == Element::Kind::Image) {
                const Picture* picture = static_cast<const Image&>(element).picture();
                if (picture && !decodedWhenShown(*picture))
                    picture->draw(painter, element.box.topLeft());
            }
        });
    });
    // What was set is let go of again unless the page is up: setting it
    // anew with the fonts ready takes under a millisecond, while all pages'
    // set text held at once would be megabytes the program waits with. A
    // text too long to set again on a click keeps its setting (TextPicture).
    work_.push_back([&page] {
        if (page.shown)
            return;
        forEachElement(page.elements(), [](const Element& element) {
            if (element.kind() != Element::Kind::Image)
                return;
            if (const Picture* picture = static_cast<const Image&>(element).picture())
                picture->release();
        });
    });
}

} // namespace veloran
