#include "support/highlight_check.h"

#include "ui/text_picture.h"

namespace veloran::testing {

namespace {

QString box(const QRect& r)
{
    if (r.isNull())
        return QStringLiteral("none");
    return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool isHighlight(const Shape& shape)
{
    return shape.mask && shape.penClear && shape.brush != QColor(255, 255, 255);
}

struct TextImage {
    const Image* image;
    const TextPicture* text;
};

void check(const QString& page, const ElementList& elements, int slack, std::vector<HighlightFault>& faults)
{
    std::vector<TextImage> textImages;  // in list order, so the last is drawn on top
    for (const auto& element : elements) {
        if (element->kind() == Element::Kind::ScrollBox)
            check(page, static_cast<const ScrollBox&>(*element).children, slack, faults);
        if (element->kind() == Element::Kind::Image) {
            const auto& image = static_cast<const Image&>(*element);
            if (const auto* text = dynamic_cast<const TextPicture*>(image.picture()))
                textImages.push_back({&image, text});
        }
        if (element->kind() != Element::Kind::Shape)
            continue;
        const auto& shape = static_cast<const Shape&>(*element);
        if (!isHighlight(shape) && shape.word.isEmpty())
            continue;

        HighlightFault fault{page, shape.name, shape.word, shape.box, {}, {}};
        std::vector<const TextImage*> under;
        for (auto it = textImages.rbegin(); it != textImages.rend(); ++it)
            if (it->image->visible && it->image->box.intersects(shape.box))
                under.push_back(&*it);
        if (under.empty()) {
            if (!shape.word.isEmpty()) {
                fault.problem = QStringLiteral("names a word but lies over no text picture");
                faults.push_back(fault);
            }
            continue;
        }
        if (shape.word.isEmpty()) {
            fault.problem = QStringLiteral("lies over a text picture but names no word");
            faults.push_back(fault);
            continue;
        }
        const TextImage* holder = nullptr;
        for (const TextImage* candidate : under)
            if (!candidate->text->wordBox(shape.word).isNull()) {
                holder = candidate;
                break;
            }
        if (!holder) {
            fault.problem = QStringLiteral("its word is not tagged in the text picture below");
            faults.push_back(fault);
            continue;
        }
        fault.wordBox = holder->text->wordBox(shape.word).translated(holder->image->box.topLeft());
        if (!shape.box.adjusted(-slack, -slack, slack, slack).contains(fault.wordBox))
            fault.problem = QStringLiteral("does not cover its word");
        else if (!holder->image->box.contains(fault.wordBox))
            fault.problem = QStringLiteral("covers its word, but the image cuts the word off");
        if (!fault.problem.isEmpty())
            faults.push_back(fault);
    }
}

} // namespace

QString describe(const HighlightFault& fault)
{
    return QStringLiteral("%1 %2 \"%3\": %4 (highlight %5, word %6)")
        .arg(fault.page, fault.shape, fault.word, fault.problem, box(fault.highlight), box(fault.wordBox));
}

std::vector<HighlightFault> checkHighlights(const QString& page, const ElementList& elements, int slack)
{
    std::vector<HighlightFault> faults;
    check(page, elements, slack, faults);
    return faults;
}

} // namespace veloran::testing
