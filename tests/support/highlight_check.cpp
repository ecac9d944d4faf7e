/*
 * Walks an element list in drawing order, remembers the images that show text pictures, and holds
 * each later shape against those it overlaps. For a shape the tests run from coarse to fine: is
 * there a picture below, is a word named, is it tagged there, does its box fit, does foreign ink
 * show. The first test that fails fills in the fault, so a shape adds at most one. Scroll boxes
 * recurse into the same fault list.
 */
#include "support/highlight_check.h"

#include <QImage>
#include <QPainter>

#include "drawing/text_picture.h"

namespace veloran::testing {

namespace {

QString box(const QRect& r)
{
    if (r.isNull())
        return QStringLiteral("none");
    return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A shape that fails this test is still checked if it names a word.
bool isHighlight(const Shape& shape)
{
    return shape.mask && shape.penClear && shape.brush != QColor(255, 255, 255);
}

// Both pointers are borrowed from the element list, which has to outlive the check.
struct TextImage {
    const Image* image;
    const TextPicture* text;
};

// A pixel a reader sees: the faint antialiased fringe of a glyph is not ink.
constexpr int visibleAlpha = 96;

// How many visible pixels of the picture's other records lie in `box`
// (picture coordinates): what of other words shows on the highlight.
int foreignInk(const TextPicture& text, std::pair<std::size_t, std::size_t> word, const QRect& box)
{
    // The canvas starts transparent and has the size of the box, so alpha alone tells where ink
    // fell, and ink outside the box is clipped away.
    QImage canvas(box.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&canvas);
        const auto& records = text.vector().records();
        // Leaves out the word's own records: one run ends where they begin, the next starts where
        // they end. Shifting by the negated corner puts the box's top left at pixel 0,0.
        text.vector().drawRecords(painter, -box.topLeft(), 0, word.first);
        text.vector().drawRecords(painter, -box.topLeft(), word.second, records.size());
    }
    int count = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x)
            count += qAlpha(row[x]) >= visibleAlpha;
    }
    return count;
}

// What a reader sees wrong with a highlight over its word, or nothing.
QString misfit(const QRect& highlight, const QRect& word, int slack, int ends)
{
    // Slack widens the highlight sideways only. With x 10, width 20 and slack 2 the word may span
    // 8 to 31, as QRect's right edge is the last pixel inside. Both points are tested at the
    // highlight's own top, so they judge x alone; intersects() then demands overlap in height too.
    const QRect wide = highlight.adjusted(-slack, 0, slack, 0);
    if (!wide.contains(word.left(), wide.top()) || !wide.contains(word.right(), wide.top())
        || !highlight.intersects(word))
        return QStringLiteral("does not cover its word");
    if (word.top() < highlight.top() || word.bottom() > highlight.bottom())
        return QStringLiteral("its word's ink reaches %1 px above and %2 px below it")
            .arg(std::max(0, highlight.top() - word.top()))
            .arg(std::max(0, word.bottom() - highlight.bottom()));
    // Negative where the word sticks out within the slack, which passes. With a highlight from 10
    // to 29, a word starting at 15 leaves 5 px before it, too many if `ends` is 4.
    const int before = word.left() - highlight.left();
    const int after = highlight.right() - word.right();
    if (before > ends || after > ends)
        return QStringLiteral("is wider than its word: %1 px empty before it, %2 px after it").arg(before).arg(after);
    return {};
}

void check(const QString& page, const ElementList& elements, int slack, int ends, std::vector<HighlightFault>& faults)
{
    std::vector<TextImage> textImages;  // in list order, so the last is drawn on top
    for (const auto& element : elements) {
        // The recursive call collects its own text images, so a shape inside a scroll box is never
        // matched with a picture outside it.
        if (element->kind() == Element::Kind::ScrollBox)
            check(page, static_cast<const ScrollBox&>(*element).children, slack, ends, faults);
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
        // Goes backwards to put the topmost image first. The pointers stay good because textImages
        // does not grow until a later element.
        for (auto it = textImages.rbegin(); it != textImages.rend(); ++it)
            if (it->image->visible && it->image->box.intersects(shape.box))
                under.push_back(&*it);
        if (under.empty()) {
            // A plain fill that names no word and covers no text picture is no fault.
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
        // The topmost picture that tags the word wins; one lying above it without the word is
        // passed over.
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
        // Word boxes are in picture coordinates. For an image at 40,60 a word at 5,8 lands at
        // 45,68 on the page; the ink count below shifts the highlight the opposite way.
        const QPoint origin = holder->image->box.topLeft();
        fault.wordBox = holder->text->wordBox(shape.word).translated(origin);
        fault.problem = misfit(shape.box, fault.wordBox, slack, ends);
        if (fault.problem.isEmpty() && !holder->image->box.contains(fault.wordBox))
            fault.problem = QStringLiteral("covers its word, but the image cuts the word off");
        // Rendering comes last, for shapes whose geometry already passed.
        if (fault.problem.isEmpty()) {
            const int ink = foreignInk(*holder->text, holder->text->wordRecords(shape.word), shape.box.translated(-origin));
            if (ink > 0)
                fault.problem = QStringLiteral("shows %1 px of ink of other words").arg(ink);
        }
        if (!fault.problem.isEmpty())
            faults.push_back(fault);
    }
}

} // namespace

QString describe(const HighlightFault& fault)
{
    // Passing all six strings in one arg() call fills them in a single pass, so a percent sign in
    // a word is not taken for a place marker.
    return QStringLiteral("%1 %2 \"%3\": %4 (highlight %5, word %6)")
        .arg(fault.page, fault.shape, fault.word, fault.problem, box(fault.highlight), box(fault.wordBox));
}

std::vector<HighlightFault> checkHighlights(const QString& page, const ElementList& elements, int slack, int ends)
{
    std::vector<HighlightFault> faults;
    check(page, elements, slack, ends, faults);
    return faults;
}

} // namespace veloran::testing
