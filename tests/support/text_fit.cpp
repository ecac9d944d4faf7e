#include "support/text_fit.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <map>
#include <sstream>

#include "app/page.h"
#include "drawing/label_layout.h"
#include "drawing/page_painter.h"
#include "drawing/text_picture.h"

namespace veloran::testing {

namespace {

// A pixel a reader sees: the faint antialiased fringe of a glyph is not ink.
constexpr int visibleAlpha = 96;

std::string place(const QRect& r)
{
    std::ostringstream out;
    out << r.x() << "," << r.y() << " " << r.width() << " x " << r.height();
    return out.str();
}

std::string nameOf(const Element& element)
{
    if (!element.name.isEmpty())
        return element.name.toStdString();
    static const char* kinds[] = {"shape", "label", "image", "scroll box"};
    return std::string(kinds[int(element.kind())]) + " at " + place(element.box);
}

template <typename Visit>
void forEachTextPicture(const ElementList& elements, const Visit& visit)
{
    for (const auto& element : elements) {
        if (element->kind() == Element::Kind::ScrollBox)
            forEachTextPicture(static_cast<const ScrollBox&>(*element).children, visit);
        if (element->kind() != Element::Kind::Image || !element->visible)
            continue;
        const auto& image = static_cast<const Image&>(*element);
        if (const auto* text = dynamic_cast<const TextPicture*>(image.picture()))
            visit(image, *text);
    }
}

void lineGaps(const Page& page, const Image& image, const TextPicture& text, std::vector<std::string>& out)
{
    const qreal space = textAdvance(QStringLiteral(" "), fonts::toQFont(text.style().font));
    // A normal gap between words is a space plus the side bearings of the
    // letters beside it; twice that is a hole.
    const int widest = qRound(2 * space) + 2;
    // Room shared out among a line's spaces shows once each grows by more
    // than a pixel: the line reads as spaced out beside its neighbours.
    constexpr qreal widestSpread = 1.0;
    std::map<int, std::vector<const TextPicture::Run*>> lines;
    for (const auto& run : text.runs())
        if (run.line >= 0)
            lines[run.line].push_back(&run);
    const auto report = [&](int line, const std::string& what) {
        std::ostringstream message;
        message << page.name().toStdString() << " text at " << image.box.x() << "," << image.box.y() << ", line "
                << line + 1 << ": " << what;
        out.push_back(message.str());
    };
    for (const auto& [line, runs] : lines) {
        const TextPicture::Run* previous = nullptr;
        QRect previousInk;
        bool spaceBetween = false;
        for (const TextPicture::Run* run : runs) {
            if (run->extraSpace > widestSpread)
                report(line, "spaces of \"" + run->text.trimmed().toStdString() + "\" widened by "
                                 + std::to_string(qRound(run->extraSpace)) + " px");
            spaceBetween = spaceBetween || run->text.startsWith(QLatin1Char(' '));
            const QRect ink = text.vector().inkBox(run->record, run->record + 1);
            if (ink.isNull()) {
                spaceBetween = spaceBetween || run->text.contains(QLatin1Char(' '));
                continue;
            }
            if (previous && spaceBetween) {
                const int gap = ink.left() - previousInk.right() - 1;
                if (gap > widest)
                    report(line, std::to_string(gap) + " px gap between \"" + previous->text.trimmed().toStdString()
                                     + "\" and \"" + run->text.trimmed().toStdString() + "\" (at most "
                                     + std::to_string(widest) + ")");
            }
            previous = run;
            previousInk = ink;
            spaceBetween = run->text.endsWith(QLatin1Char(' '));
        }
    }
}

// The box of the visible pixels a label's text paints, unclipped; null for
// none. A disabled label's engraved light copy, a pixel down and right, is
// relief, not text: the box may clip it as it clips any label.
QRect labelInk(const Label& label, const FontSpec& pageFont)
{
    const int rows = std::max<int>(1, label.lines.size());
    const QRect area = label.box.adjusted(-label.box.width() - 40, -40, label.box.width() + 200,
                                          rows * label.lineHeight + 40);
    QImage canvas(area.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.translate(-area.topLeft());
        paintLabelText(painter, label, pageFont, {}, Qt::black);
    }
    const QRect ink = inkBounds(canvas, visibleAlpha);
    return ink.isNull() ? QRect() : ink.translated(area.topLeft());
}

// What a later element hides of what lies below it: raster pictures and
// opaque shapes hide everything in their box; a text picture only its ink; a
// mask keeps black text black.
QRect hidingBox(const Element& element)
{
    if (!element.visible)
        return {};
    switch (element.kind()) {
    case Element::Kind::Shape:
        return static_cast<const Shape&>(element).mask ? QRect() : element.box;
    case Element::Kind::Image: {
        const auto& image = static_cast<const Image&>(element);
        if (!image.picture() || image.picture()->isEmpty())
            return {};
        if (const auto* vector = dynamic_cast<const VectorPicture*>(image.picture()))
            return vector->inkBox(0, vector->records().size()).translated(image.box.topLeft()) & image.box;
        if (const auto* text = dynamic_cast<const TextPicture*>(image.picture()))
            return text->vector().inkBox(0, text->vector().records().size()).translated(image.box.topLeft()) & image.box;
        return image.box;
    }
    case Element::Kind::ScrollBox:
        return element.box;
    case Element::Kind::Label: {
        const auto& label = static_cast<const Label&>(element);
        return label.transparent ? QRect() : label.box;
    }
    }
    return {};
}

// A text picture has a transparent ground: its box has no edge to cross.
bool isTextPicture(const Element& element)
{
    return element.kind() == Element::Kind::Image
           && dynamic_cast<const TextPicture*>(static_cast<const Image&>(element).picture());
}

// Whether an element drawn between `below` and the label `label` covers the
// label's ink whole, so no edge of `below` shows where the text stands (a
// glyph on a button face that lies over the frame).
bool edgeHidden(const ElementList& elements, std::size_t below, std::size_t label, QRect ink)
{
    for (std::size_t k = below + 1; k < label; ++k)
        if (hidingBox(*elements[k]).contains(ink))
            return true;
    return false;
}

void labelFaults(const Page& page, const ElementList& elements, std::vector<std::string>& out)
{
    std::vector<QRect> inks(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Element& element = *elements[i];
        if (element.kind() == Element::Kind::ScrollBox)
            labelFaults(page, static_cast<const ScrollBox&>(element).children, out);
        if (element.kind() != Element::Kind::Label || !element.visible)
            continue;
        const auto& label = static_cast<const Label&>(element);
        if (!label.caption().isEmpty())
            inks[i] = labelInk(label, page.font);
    }
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const QRect ink = inks[i];
        if (ink.isNull())
            continue;
        const auto& label = static_cast<const Label&>(*elements[i]);
        // An opaque label paints its box first: no edge below shows through
        // where its text stands (a property box's caption on its top outline);
        // only the ink above or below its box (an accent) meets what is beneath.
        std::vector<QRect> bare{ink};
        if (!label.transparent) {
            bare.clear();
            if (ink.top() < label.box.top())
                bare.push_back(QRect(QPoint(ink.left(), ink.top()), QPoint(ink.right(), label.box.top() - 1)));
            if (ink.bottom() > label.box.bottom())
                bare.push_back(QRect(QPoint(ink.left(), label.box.bottom() + 1), QPoint(ink.right(), ink.bottom())));
        }
        const auto crossesEdge = [&](const QRect& box) {
            return std::any_of(bare.begin(), bare.end(), [&](const QRect& part) {
                return box.intersects(part) && !box.adjusted(1, 1, -1, -1).contains(part);
            });
        };
        const std::string head = page.name().toStdString() + " label \"" + displayText(label.caption()).toStdString()
                                 + "\" at " + place(label.box) + ", ink " + place(ink) + ": ";
        if (!textClip(label).contains(ink))
            out.push_back(head + "its box cuts the text off (" + std::to_string(label.lines.size()) + " lines)");
        for (std::size_t j = 0; j < elements.size(); ++j) {
            const Element& other = *elements[j];
            if (j == i || !other.visible)
                continue;
            if (!inks[j].isNull()) {
                // Glyph rows built of single-glyph labels may touch.
                const QRect both = inks[j] & ink;
                if (j > i && both.width() > 1 && both.height() > 1)
                    out.push_back(head + "runs into the text of " + nameOf(other) + " (ink " + place(inks[j]) + ")");
                continue;
            }
            if (j > i || other.kind() == Element::Kind::ScrollBox) {
                if (hidingBox(other).intersects(ink))
                    out.push_back(head + "is partly hidden by " + nameOf(other) + ", drawn over it at "
                                  + place(hidingBox(other)));
            } else if (other.kind() != Element::Kind::Label && !isTextPicture(other) && crossesEdge(other.box)
                       && !edgeHidden(elements, j, i, ink)) {
                out.push_back(head + "runs across the edge of " + nameOf(other));
            }
        }
    }
}

} // namespace

void checkTextPicturesFit(const Page& page, TextFit& result)
{
    for (const auto& element : page.elements()) {
        const auto* image = element->kind() == Element::Kind::Image ? static_cast<const Image*>(element.get()) : nullptr;
        const auto* text = image ? dynamic_cast<const TextPicture*>(image->picture()) : nullptr;
        if (!text)
            continue;
        ++result.textPictures;
        const QRect ink = text->vector().inkBox(0, text->vector().records().size());
        if (QRect(QPoint(-1, -1), image->box.size() + QSize(2, 2)).contains(ink))
            continue;
        std::ostringstream line;
        line << page.name().toStdString() << " text at " << image->box.x() << "," << image->box.y() << " ("
             << image->box.width() << " x " << image->box.height() << "): ink " << ink.x() << "," << ink.y() << " "
             << ink.width() << " x " << ink.height();
        result.overflows.push_back(line.str());
    }
}

std::vector<std::string> wideWordGaps(const Page& page)
{
    std::vector<std::string> out;
    forEachTextPicture(page.elements(),
                       [&](const Image& image, const TextPicture& text) { lineGaps(page, image, text, out); });
    return out;
}

std::vector<std::string> labelMisfits(const Page& page)
{
    std::vector<std::string> out;
    labelFaults(page, page.elements(), out);
    return out;
}

} // namespace veloran::testing
