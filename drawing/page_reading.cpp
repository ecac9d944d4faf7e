/*
 * Turns the elements of a page into what a screen reader is told: a list of items in reading
 * order, a page title, and a point where an item can be clicked. readPage flattens the visible
 * elements, ties captions to pictures, works out which elements take the mouse, gives them names,
 * adds the remaining text and sorts the result by the gaps between boxes. pageTitle builds on that
 * list when the page has no quiz heading, and clickPoint takes one of its items back to the live
 * page. Items hold plain pointers to the page's elements, so a list is good only while those
 * elements exist. Reading leaves the page as it is, but clickPoint may scroll it.
 */
#include "drawing/page_reading.h"

#include <QGlyphRun>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "app/hit_test.h"
#include "app/page.h"
#include "drawing/colors.h"
#include "drawing/label_layout.h"
#include "drawing/text_picture.h"

namespace veloran {

// Read as UTF-8 lines of tab-separated fields; pictureSubject uses the first and the sixth.
extern const char* const pictureManifest;  // generated from the art manifest

namespace {

// Captions further from a picture than this describe something else.
constexpr int captionReach = 40;
// Things whose tops differ by less than this stand on one row.
constexpr int rowTolerance = 8;
// Columns stand at least this far apart; a number before its answer, or a
// sentence before the button it names, is nearer.
constexpr int columnGutter = 14;

// A visible element with its box moved to page coordinates. Both pointers are borrowed from the
// page, and scrollBox is null for an element that stands directly on the page.
struct Placed {
    Element* element;
    ScrollBox* scrollBox;
    QRect box;  // page coordinates
};

// Keeps list order, which readPage relies on to tell what lies above what. A scroll box is
// replaced by its visible children, one level deep, and a hidden one hides them all. The scroll
// position is left out on purpose, so reading order does not change with scrolling: a child at (5,
// 300) in a box at (100, 50) is placed at (105, 350) however far it is scrolled.
std::vector<Placed> visibleElements(const Page& page)
{
    std::vector<Placed> out;
    for (const ElementPtr& e : page.elements()) {
        if (!e->visible)
            continue;
        if (e->kind() != Element::Kind::ScrollBox) {
            out.push_back({e.get(), nullptr, e->box});
            continue;
        }
        auto* box = static_cast<ScrollBox*>(e.get());
        for (const ElementPtr& child : box->children)
            if (child->visible)
                out.push_back({child.get(), box, child->box.translated(box->box.topLeft())});
    }
    return out;
}

// Digits count as well, so "12" is read while an arrow or a lone ">" is treated as drawing. Empty
// text gives false.
bool hasLetters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// Tooltips and subtitles open with "> ", which a reader would speak as a sign.
QString withoutMarker(const QString& hint)
{
    // Trimming first lets the sign be found behind leading blanks; trimming again drops the blank
    // that followed it. Only one sign is removed.
    QString text = hint.trimmed();
    if (text.startsWith(QLatin1Char('>')))
        text = text.mid(1);
    return text.trimmed();
}

// Line breaks and runs of blanks become single spaces, so a caption broken over several lines is
// spoken as one phrase.
QString spoken(const QString& caption)
{
    return withoutMarker(displayText(caption).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified());
}

QString description(const Element& e)
{
    return e.hasTooltip() ? withoutMarker(e.hint) : QString();
}

// The cast rests on kind() alone, and `e` must not be null. Callers use the null result as the
// test for "not a label".
const Label* asLabel(const Element* e)
{
    return e->kind() == Element::Kind::Label ? static_cast<const Label*>(e) : nullptr;
}

const Shape* asShape(const Element* e)
{
    return e->kind() == Element::Kind::Shape ? static_cast<const Shape*>(e) : nullptr;
}

// Null also for an image that has no picture yet, since dynamic_cast passes a null pointer
// through.
const TextPicture* textPictureOf(const Element* e)
{
    if (e->kind() != Element::Kind::Image)
        return nullptr;
    return dynamic_cast<const TextPicture*>(static_cast<const Image*>(e)->picture());
}

const Action* handlerOf(const Page& page, const QString& name)
{
    return name.isEmpty() ? nullptr : page.handler(name);
}

// Whether the element is enabled plays no part here: a disabled button still counts, and readPage
// reports its state in ReadItem::enabled.
bool takesClick(const Element& e)
{
    if (!e.onClick.isEmpty() || !e.onMouseDown.isEmpty())
        return true;
    // A button whose binding was taken away still shows the hand or its tooltip.
    const Label* label = asLabel(&e);
    return label && label->caption().isEmpty() && (e.cursor == Cursor::Hand || !e.hint.isEmpty());
}

bool showsPage(const Action* action)
{
    if (!action)
        return false;
    switch (action->family) {
    case ActionFamily::Show:
    case ActionFamily::PressShow:
    case ActionFamily::Switch:
    case ActionFamily::PressSwitch:
        return true;
    default:
        return false;
    }
}

// The sign of the height is dropped, so that callers can compare it with plain sizes such as 12
// and 13.
int fontHeight(const Page& page, const Label& label)
{
    return std::abs(effectiveFont(label, page.font).height);
}

// The larger of the horizontal and vertical gaps, 0 when the boxes overlap. With a gap of 11
// across and 4 down the result is 11. QRect's right and bottom are the last pixels inside, so
// boxes that touch are 1 apart.
int distance(const QRect& a, const QRect& b)
{
    const int dx = std::max({0, a.left() - b.right(), b.left() - a.right()});
    const int dy = std::max({0, a.top() - b.bottom(), b.top() - a.bottom()});
    return std::max(dx, dy);
}

void sortByRows(std::vector<ReadItem>::iterator first, std::vector<ReadItem>::iterator last)
{
    std::stable_sort(first, last, [](const ReadItem& a, const ReadItem& b) { return a.box.top() < b.box.top(); });
    // A row is measured from its topmost item, not from one item to the next, so a slowly
    // descending staircase does not melt into one row: tops 100, 105 and 109 give a row of two and
    // then a new one, as 109 - 100 is not below 8. The first item always belongs to its own row,
    // so each round moves on.
    for (auto row = first; row != last;) {
        const int top = row->box.top();
        auto end = std::find_if(row, last, [top](const ReadItem& i) { return i.box.top() - top >= rowTolerance; });
        std::stable_sort(row, end, [](const ReadItem& a, const ReadItem& b) { return a.box.left() < b.box.left(); });
        row = end;
    }
}

// Cuts a region along the empty strips that run right through it: first into
// columns, else into bands, and reads each part in turn. What cannot be cut
// is read row by row.
void sortRegion(std::vector<ReadItem>::iterator first, std::vector<ReadItem>::iterator last)
{
    if (last - first < 2)
        return;
    auto byLeft = [](const ReadItem& a, const ReadItem& b) { return a.box.left() < b.box.left(); };
    auto byTop = [](const ReadItem& a, const ReadItem& b) { return a.box.top() < b.box.top(); };

    // Columns: every strip at least a gutter wide.
    std::stable_sort(first, last, byLeft);
    // Holds the start of each column. The iterators stay valid through the recursion below,
    // because sorting only moves items within a range.
    std::vector<std::vector<ReadItem>::iterator> columns{first};
    int reach = first->box.right();
    for (auto it = first + 1; it != last; ++it) {
        // `reach` is the furthest right edge so far, not that of the previous item, so one wide
        // box bridges every gap beneath it. The right edge is the last pixel inside: edges at 99
        // and 114 differ by 15 and leave exactly 14 empty pixels, which is enough for a cut.
        if (it->box.left() - reach > columnGutter)
            columns.push_back(it);
        reach = std::max(reach, it->box.right());
    }
    if (columns.size() > 1) {
        // The end of the range closes the last column, so each column runs from one entry to the
        // next. With two or more columns every part is smaller than the whole, which lets the
        // recursion end.
        columns.push_back(last);
        for (std::size_t i = 0; i + 1 < columns.size(); ++i)
            sortRegion(columns[i], columns[i + 1]);
        return;
    }
    // Bands: the widest empty strip only, so that a heading or a footnote
    // running across columns is split off before the rows between them.
    std::stable_sort(first, last, byTop);
    // `last` stands for "no cut found". Of equally wide gaps the uppermost wins, since only a
    // wider one replaces it. Boxes that merely touch, bottom 19 and top 20, still count as a gap
    // of 1; only when items overlap in height all the way down does the region go to sortByRows.
    auto widest = last;
    int widestGap = 0;
    reach = first->box.bottom();
    for (auto it = first + 1; it != last; ++it) {
        if (it->box.top() - reach > widestGap) {
            widestGap = it->box.top() - reach;
            widest = it;
        }
        reach = std::max(reach, it->box.bottom());
    }
    if (widest != last) {
        // `widest` is never the first item, so both halves hold something and are smaller than the
        // region. Each half is tried for columns again, which is how columns below a heading are
        // found once the heading is split off.
        sortRegion(first, widest);
        sortRegion(widest, last);
        return;
    }
    sortByRows(first, last);
}

void sortForReading(std::vector<ReadItem>& items)
{
    sortRegion(items.begin(), items.end());
}

QString loadedFile(const Page& page, const Element& image)
{
    // When an image is loaded more than once, the last load in the list decides. Without a match
    // the path stays empty, and so does the result.
    QString path;
    for (const PictureLoad& load : page.loads())
        if (load.image == image.name)
            path = load.path;
    // With no backslash lastIndexOf gives -1, so the text is taken from 0 and stays whole.
    return path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
}

} // namespace

QString pictureSubject(const QString& fileName)
{
    // Parsed once, at the first call, and kept. Names are lower-cased here and in the lookup, so
    // case does not matter; lines with fewer than six fields are passed over, and a repeated name
    // keeps its last subject.
    static const std::map<QString, QString> subjects = [] {
        std::map<QString, QString> out;
        for (const QString& line : QString::fromUtf8(pictureManifest).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList fields = line.split(QLatin1Char('\t'));
            if (fields.size() >= 6)
                out[fields[0].toLower()] = fields[5].trimmed();
        }
        return out;
    }();
    auto it = subjects.find(fileName.toLower());
    return it == subjects.end() ? QString() : it->second;
}

QString typesetText(const TextPicture& picture)
{
    const auto& records = picture.vector().records();
    // Where the ink of a text record ends: its baseline start plus the furthest glyph run. A
    // record that is not text gives the lowest number there is, so the gap measured from it below
    // always looks wide.
    auto inkRight = [&](std::size_t record) {
        const auto* text = std::get_if<VectorPicture::Text>(&records[record]);
        if (!text)
            return std::numeric_limits<qreal>::lowest();
        qreal right = text->baseline.x();
        for (const QGlyphRun& run : text->glyphs)
            right = std::max(right, text->baseline.x() + run.boundingRect().right());
        return right;
    };
    auto inkLeft = [&](std::size_t record) {
        const auto* text = std::get_if<VectorPicture::Text>(&records[record]);
        return text ? text->baseline.x() : 0.0;
    };

    const std::size_t lineCount = picture.baselines().size();
    std::vector<QString> lines(lineCount);
    // The largest size_t means that no run has been put on the line yet.
    std::vector<std::size_t> lastRecord(lineCount, std::numeric_limits<std::size_t>::max());
    QString dropCap;
    for (const TextPicture::Run& run : picture.runs()) {
        // A negative line number marks the drop cap, which belongs to no baseline. It is held back
        // and set directly before the next run placed on a line, without a space: "O" and then
        // "nce" become "Once".
        if (run.line < 0) {
            dropCap = run.text;
            continue;
        }
        if (std::size_t(run.line) >= lineCount)
            continue;
        QString& line = lines[run.line];
        std::size_t& last = lastRecord[run.line];
        if (!dropCap.isEmpty()) {
            line += dropCap;
            dropCap.clear();
        } else if (last != std::numeric_limits<std::size_t>::max() && !line.isEmpty() && !line.back().isSpace() &&
                   !run.text.isEmpty() && !run.text.front().isSpace() && inkLeft(run.record) - inkRight(last) > 3) {
            // A pinned word stands apart without a space of its own.
            line += QLatin1Char(' ');
        }
        line += run.text;
        last = run.record;
    }
    QString out;
    // Starts as true so that blank lines at the top add nothing. Several blank lines in a row make
    // one break: "A b", "c", "", "", "D" becomes "A b c", a new line, then "D".
    bool paragraphEnded = true;
    for (const QString& raw : lines) {
        const QString line = raw.simplified();
        if (line.isEmpty()) {
            if (!paragraphEnded)
                out += QLatin1Char('\n');
            paragraphEnded = true;
            continue;
        }
        if (!paragraphEnded)
            out += QLatin1Char(' ');
        out += line;
        paragraphEnded = false;
    }
    return out.trimmed();
}

std::vector<ReadItem> readPage(const Page& page)
{
    // The lists of pictures and actives below point into this vector, so it must neither grow nor
    // be reordered while they are in use.
    const std::vector<Placed> placed = visibleElements(page);

    // Pictures and the captions that describe them.
    std::vector<const Placed*> pictures;
    for (const Placed& p : placed)
        if (p.element->kind() == Element::Kind::Image && static_cast<const Image*>(p.element)->picture() &&
            !textPictureOf(p.element))
            pictures.push_back(&p);
    std::map<const Element*, QStringList> captions;
    for (const Placed& p : placed) {
        const Label* label = asLabel(p.element);
        if (!label || takesClick(*label) || !hasLetters(label->caption()))
            continue;
        const QString text = spoken(label->caption());
        // A label counts as a caption by its opening or by a font height of exactly 12; position
        // is looked at only afterwards.
        const bool figure = text.startsWith(QStringLiteral("Obr.")) || fontHeight(page, *label) == 12;
        if (!figure)
            continue;
        const Placed* nearest = nullptr;
        // One more than the reach, so that with the strict comparison a distance of 40 is still
        // accepted and 41 is not. At equal distance the picture earlier in the list keeps the
        // caption.
        int best = captionReach + 1;
        for (const Placed* picture : pictures) {
            const int d = distance(picture->box, p.box);
            if (d < best) {
                best = d;
                nearest = picture;
            }
        }
        // A bare "Obr." says nothing and is dropped; otherwise the opening is cut off, so "Obr.
        // Most" is kept as "Most". A picture may gather several captions, in list order.
        if (nearest && text != QStringLiteral("Obr."))
            captions[nearest->element].push_back(text.startsWith(QStringLiteral("Obr.")) ? text.mid(4).trimmed() : text);
    }
    std::map<const Element*, QString> described;
    for (const Placed* picture : pictures) {
        QString said = captions[picture->element].join(QLatin1Char(' '));
        // A caption on the page goes before the manifest. A picture with neither gets no entry in
        // `described`, and so no Picture item.
        if (said.isEmpty())
            said = pictureSubject(loadedFile(page, *picture->element));
        if (!said.isEmpty())  // else a drawn ornament
            described[picture->element] = said;
    }

    // The elements that take a click. One lying wholly under a later one
    // never gets the mouse: it is left out, and its caption names the one above.
    std::vector<const Placed*> actives;
    std::set<const Element*> covered;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (!takesClick(*placed[i].element))
            continue;
        // Later elements lie above earlier ones, so only those are searched. Boxes are compared
        // within the same scroll box only, because a child's box here ignores scrolling and says
        // nothing about what it overlaps outside.
        const bool hidden = std::any_of(placed.begin() + i + 1, placed.end(), [&](const Placed& later) {
            return later.box.contains(placed[i].box) && later.scrollBox == placed[i].scrollBox && takesClick(*later.element);
        });
        if (hidden)
            covered.insert(placed[i].element);
        else
            actives.push_back(&placed[i]);
    }

    std::vector<ReadItem> items;
    std::set<const Element*> used;
    for (const Placed* active : actives) {
        Element& e = *active->element;
        ReadItem item{.role = ReadItem::Role::Button, .element = &e, .scrollBox = active->scrollBox, .box = active->box,
                      .description = description(e), .enabled = e.enabled};
        const Action* click = handlerOf(page, e.onClick);
        const Action* down = handlerOf(page, e.onMouseDown);
        item.lookUp = down && down->family == ActionFamily::RightClickShow;
        // The name comes from the first source that has one: a shape's word, the element's own
        // caption, the labels lying on it, its hint, and last a picture on it.
        if (const Shape* shape = asShape(&e); shape && !shape->word.isEmpty()) {
            item.role = ReadItem::Role::Link;
            item.name = shape->word;
        } else if (const Label* label = asLabel(&e); label && hasLetters(label->caption())) {
            item.name = spoken(label->caption());
            if (showsPage(click) || showsPage(down))
                item.role = ReadItem::Role::Link;
        } else {
            // A drawn button: the words drawn on it are its name.
            std::vector<ReadItem> words;
            // A label belongs to the button when its centre lies inside and both share a scroll
            // box. One that takes clicks itself is a separate item, unless it is covered and so
            // cannot be reached.
            for (const Placed& p : placed) {
                const Label* caption = asLabel(p.element);
                if (!caption || (takesClick(*p.element) && !covered.count(p.element)) || !hasLetters(caption->caption()) ||
                    p.scrollBox != active->scrollBox || !active->box.contains(p.box.center()))
                    continue;
                words.push_back({.element = p.element, .box = p.box, .name = spoken(caption->caption())});
                // Keeps the label from being read a second time as plain text in the last pass.
                used.insert(p.element);
            }
            // Labels may stand in the list in any order, so they are sorted by position before
            // being joined into a name.
            sortForReading(words);
            for (const ReadItem& word : words)
                item.name += (item.name.isEmpty() ? QString() : QStringLiteral(" ")) + word.name;
            if (item.name.isEmpty())
                item.name = withoutMarker(e.hint);
            // A picture that is a button is named by what it shows.
            for (const Placed* picture : pictures)
                if (item.name.isEmpty() && described.count(picture->element) && active->box.contains(picture->box.center()))
                    item.name = described[picture->element];
        }
        items.push_back(item);
    }

    for (const Placed* picture : pictures)
        if (described.count(picture->element))
            items.push_back({.role = ReadItem::Role::Picture, .element = picture->element, .scrollBox = picture->scrollBox,
                             .box = picture->box, .description = described[picture->element]});

    // What is left is plain text: elements that take no click and have not lent their words to a
    // button.
    for (const Placed& p : placed) {
        Element& e = *p.element;
        if (used.count(&e) || takesClick(e) || covered.count(&e))
            continue;
        if (const TextPicture* text = textPictureOf(&e)) {
            // The name is one line for speaking, while `text` keeps the paragraph breaks.
            const QString content = typesetText(*text);
            if (hasLetters(content))
                items.push_back({.role = ReadItem::Role::Paragraph, .element = &e, .scrollBox = p.scrollBox, .box = p.box,
                                 .name = QString(content).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                                 .text = content});
        } else if (const Shape* shape = asShape(&e); shape && !shape->word.isEmpty()) {
            items.push_back({.role = ReadItem::Role::Term, .element = &e, .scrollBox = p.scrollBox, .box = p.box,
                             .name = shape->word, .description = description(e), .text = shape->word});
        } else if (const Label* label = asLabel(&e); label && hasLetters(label->caption())) {
            const QString said = spoken(label->caption());
            items.push_back({.role = ReadItem::Role::Label, .element = &e, .scrollBox = p.scrollBox, .box = p.box,
                             .name = said, .description = description(e), .text = said, .enabled = e.enabled});
        }
    }
    // The items were gathered by kind, so only this sort puts them in reading order.
    sortForReading(items);
    return items;
}

std::optional<QPoint> clickPoint(Page& page, const ReadItem& item)
{
    QRect box = item.box;
    if (ScrollBox* scroll = item.scrollBox) {
        const QRect viewport = scroll->box;
        // A function rather than a value, because scrolling changes the answer: it is asked once
        // before scrollTo and again after it.
        auto shown = [&] { return item.element->box.translated(viewport.topLeft() - QPoint(0, scroll->scrollY())); };
        if (!viewport.contains(shown().center())) {
            // Aims the child's centre at the middle of the viewport. With a viewport from y 100,
            // 200 high, and a child centred at 500 in the content, it asks for 400; if scrolled
            // that far, the child appears at 100 + 500 - 400 = 200.
            scroll->scrollTo(item.element->box.center().y() - viewport.height() / 2);
            page.changed();
        }
        // Cut to the viewport, so that the search does not try the parts of the child that are
        // scrolled out of sight.
        box = shown() & viewport;
    }
    // Asks the same mouseTarget for each point, so elements lying above are taken into account.
    auto hits = [&](QPoint point) { return mouseTarget(page.elements(), point).element == item.element; };
    if (hits(box.center()))
        return box.center();
    // The centre is covered, so the rest of the box is searched row by row from the top left.
    // Steps of two pixels need about a quarter of the hit tests.
    for (int y = box.top(); y <= box.bottom(); y += 2)
        for (int x = box.left(); x <= box.right(); x += 2)
            if (hits({x, y}))
                return QPoint(x, y);
    return std::nullopt;
}

QString pageTitle(const Page& page)
{
    // Only elements directly on the page are searched for the quiz heading and the topic captions,
    // not the children of scroll boxes.
    const ElementList& elements = page.elements();
    // The quiz: the question under its heading.
    for (auto it = elements.begin(); it != elements.end(); ++it) {
        const Label* heading = asLabel(it->get());
        if (!heading || heading->caption() != QStringLiteral("OTÁZKA"))
            continue;
        // The first label with letters after the heading in list order, wherever it stands on the
        // page.
        for (auto next = it + 1; next != elements.end(); ++next)
            if (const Label* question = asLabel(next->get()); question && hasLetters(question->caption()))
                return spoken(question->caption());
    }

    const std::vector<ReadItem> items = readPage(page);
    // The content path: the entry of this page is the one topic button that
    // leads nowhere. A topic caption stands just right of its small box.
    QString entry;
    for (const ElementPtr& e : elements) {
        const Label* caption = asLabel(e.get());
        if (!caption || !caption->visible || !hasLetters(caption->caption()))
            continue;
        // The small box is known by its size, its fill and its place. With a box from x 20 to 36,
        // a caption starting anywhere from 37 to 48 belongs to it, provided their tops differ by
        // at most 3.
        const bool besideBox = std::any_of(elements.begin(), elements.end(), [&](const ElementPtr& other) {
            const Shape* box = asShape(other.get());
            return box && box->box.size() == QSize(17, 17) && box->brush == colors::boxFill &&
                   std::abs(box->box.top() - caption->box.top()) <= 3 && caption->box.left() > box->box.right() &&
                   caption->box.left() - box->box.right() <= 12;
        });
        // A caption whose centre lies in a Button item leads somewhere and is therefore not this
        // page's own entry.
        const bool bound = std::any_of(items.begin(), items.end(), [&](const ReadItem& item) {
            return item.role == ReadItem::Role::Button && item.box.contains(caption->box.center());
        });
        if (besideBox && !bound)
            entry = spoken(caption->caption());
    }
    if (!entry.isEmpty())
        return entry;

    // A dialog asks in its own words.
    if (page.kind() == PageKind::Dialog) {
        // Words at least 13 high are joined in reading order; smaller ones are left out. readPage
        // makes Label items from labels only, so asLabel gives no null here or below.
        QStringList words;
        for (const ReadItem& item : items)
            if (item.role == ReadItem::Role::Label && fontHeight(page, *asLabel(item.element)) >= 13)
                words << item.text;
        if (!words.isEmpty())
            return words.join(QLatin1Char(' '));
    }
    // Else the centred heading, or the first words.
    for (const ReadItem& item : items)
        if (item.role == ReadItem::Role::Label && asLabel(item.element)->alignment == Alignment::Center)
            return item.text;
    for (const ReadItem& item : items)
        if (item.role == ReadItem::Role::Label)
            return item.text;
    // Reached only when the page has no Label item at all.
    return page.name();
}

} // namespace veloran
