/*
 * Sets parsed markup into glyph records and answers questions about the result. TextPicture::set()
 * runs a Typesetter on first need and keeps what it made until release() drops it; wordBox(),
 * wordRecords() and tags() read from there. For each line, run() first shares out the room before
 * pins, then measures the line with Typesetter::set(), and only then draws it with the same
 * method, because the height of its fractions decides where the baseline lies. Both passes must
 * walk the same nodes, not copies, as widened spaces are looked up by node address.
 */
#include "drawing/text_picture.h"

#include <QFontMetricsF>

#include <cmath>
#include <span>
#include <unordered_map>

#include "drawing/text_markup.h"

namespace veloran {

using markup::Node;

namespace {

// How far the pieces of a line reach: its advance, and above and below the baseline.
struct Extent {
    qreal width = 0;
    qreal above = 0;
    qreal below = 0;
};

// Applies again at each level: 14 px text gives 10 px in a script and 7 px in a script within a
// script.
constexpr qreal scriptScale = 0.7;

} // namespace

class Typesetter {
public:
    explicit Typesetter(const TextStyle& style)
        : style_(style)
    {
        // The larger of two offsets is taken. With an ascent of 13, a descent of 3 and a pitch of
        // 18 the centred one is 14; with a pitch of 14 it would be 12, so the ascent wins and
        // letters do not rise above the line's top.
        const QFontMetricsF body(font(false, false, 1));
        // The line's ink is centred in its pitch, so a highlight as high as the
        // pitch covers ascenders and descenders alike.
        baselineOffset_ = std::max<int>(qRound(body.ascent()),
                                        qRound((style.lineHeight - body.ascent() - body.descent()) / 2 + body.ascent()));
    }

    void run(QStringView source, TextPicture::Set& out)
    {
        out_ = &out;
        qreal top = style_.top;
        int indentedLines = 0;
        qreal indent = 0;
        for (const markup::Line& line : markup::parse(source)) {
            std::span<const Node> nodes(line.nodes);
            const bool dropCap = !nodes.empty() && nodes.front().kind == Node::Kind::DropCap;
            if (dropCap) {
                indent = textAdvance(nodes.front().text, dropCapFont()) + style_.dropCapGap;
                // Counts this line and the next: 2 indents this one, 1 the next, and 0 ends the
                // indent.
                indentedLines = 2;
                nodes = nodes.subspan(1);
            }
            const qreal x = style_.left + (indentedLines > 0 ? indent : 0);
            indentedLines = std::max(0, indentedLines - 1);
            line_ = int(out_->baselines.size());
            spreadPins(nodes, x);

            // A fraction makes its line taller; every other line keeps the pitch.
            const Extent reach = set(nodes, x, 0, 1, false);
            // Only what the pitch cannot hold is added. With a pitch of 16 and an offset of 13, a
            // reach of 19.2 above and 9.5 below adds 7 and 7, so the line takes 30 px.
            const int extraAbove = std::max(0, int(std::ceil(reach.above)) - baselineOffset_);
            const int extraBelow = std::max(0, int(std::ceil(reach.below)) - (style_.lineHeight - baselineOffset_));
            const qreal baseline = top + extraAbove + baselineOffset_;
            if (dropCap) {
                qreal advance = 0;
                // One pitch down is the next line's baseline, as long as no fraction pushes the
                // two lines apart.
                picture().text(QPointF(style_.left, baseline + style_.lineHeight), line.nodes.front().text,
                               dropCapFont(), style_.font.color, &advance);
                out_->runs.push_back({picture().records().size() - 1, -1, line.nodes.front().text, 0});
                right_ = std::max(right_, style_.left + advance);
            }
            set(nodes, x, baseline, 1, true);
            out_->baselines.push_back(int(baseline));
            top += style_.lineHeight + extraAbove + extraBelow + (line.empty ? style_.paragraphGap : 0);
        }
        picture().setSize(style_.size.isEmpty() ? QSize(int(std::ceil(right_)), int(std::ceil(top))) : style_.size);
    }

private:
    VectorPicture& picture() { return out_->picture; }

    // `bold` and `italic` invert the base font's own setting, so bold markup in a bold base font
    // comes out regular. The height stays negative and at least 1 px in size.
    QFont font(bool bold, bool italic, qreal scale) const
    {
        FontSpec spec = style_.font;
        spec.height = -std::max(1, qRound(std::abs(spec.height) * scale));
        spec.bold = spec.bold != bold;
        spec.italic = spec.italic != italic;
        return fonts::toQFont(spec);
    }

    // The room to add after each letter of the tagged words that begin
    // `nodes`, so that they take the width a \span asked for.
    qreal spanSpacing(std::span<const Node> nodes, qreal scale)
    {
        std::size_t end = 0;
        qsizetype letters = 0;
        while (end < nodes.size() && nodes[end].kind != Node::Kind::TagEnd) {
            if (nodes[end].kind == Node::Kind::Text)
                letters += nodes[end].text.size();
            ++end;
        }
        if (letters == 0)
            return 0;
        // The end tag is left out of the measuring. With 150 px natural, 180 asked for and 10
        // letters, each letter gets 3 px; a word wider than asked gets a negative spacing.
        // letterSpacing_ is still 0 here, because the end of the tag before has cleared it.
        const qreal natural = set(nodes.first(end), 0, 0, scale, false).width;
        return (spanWidth_ - natural) / letters;
    }

    // A word pinned after a space would leave a gap before it; the untagged
    // spaces of the line before the pin share that room instead.
    void spreadPins(std::span<const Node> nodes, qreal x)
    {
        spread_.clear();
        std::vector<const Node*> segment;
        int spaces = 0;
        int tagDepth = 0;
        bool afterSpace = false;
        for (std::size_t index = 0; index < nodes.size(); ++index) {
            const Node& node = nodes[index];
            if (node.kind == Node::Kind::Span && index + 1 < nodes.size()
                && nodes[index + 1].kind == Node::Kind::TagStart) {
                // A spanned word takes its width; skip to its end.
                x += node.x;
                // Stops just before the end tag, which the next turn of the loop handles. The
                // start tag was skipped and never counted, hence the clamp at 0 there.
                while (index + 1 < nodes.size() && nodes[index + 1].kind != Node::Kind::TagEnd)
                    ++index;
                afterSpace = false;
                continue;
            }
            if (node.kind == Node::Kind::MoveTo) {
                // Text that ends at 100 before \at{120} and holds two spaces leaves 20 px of
                // slack, 10 for each space. A pin behind the current position, or one right after
                // a letter, spreads nothing.
                const qreal slack = node.x - x;
                if (afterSpace && spaces > 0 && slack > 0)
                    for (const Node* piece : segment)
                        spread_[piece] = slack / spaces;
                segment.clear();
                spaces = 0;
                x = node.x;
                continue;
            }
            if (node.kind == Node::Kind::TagStart)
                ++tagDepth;
            if (node.kind == Node::Kind::TagEnd)
                tagDepth = std::max(0, tagDepth - 1);
            x += set(std::span<const Node>(&node, 1), x, 0, 1, false).width;
            if (node.kind == Node::Kind::Text) {
                // Tagged spaces count here but not in `spaces`, so the spacing inside a tagged
                // word, and with it the word's ink box, is left alone.
                afterSpace = node.text.endsWith(QLatin1Char(' '));
                if (tagDepth == 0 && node.text.count(QLatin1Char(' ')) > 0) {
                    segment.push_back(&node);
                    spaces += int(node.text.count(QLatin1Char(' ')));
                }
            } else if (node.kind != Node::Kind::TagStart && node.kind != Node::Kind::TagEnd) {
                afterSpace = false;
            }
        }
    }

    QFont dropCapFont() const
    {
        FontSpec spec = style_.font;
        spec.height = -style_.dropCapHeight;
        spec.bold = style_.dropCapBold;
        spec.italic = false;
        return fonts::toQFont(spec);
    }

    // Sets the pieces from x along the baseline, or, without `draw`, only measures them.
    Extent set(std::span<const Node> nodes, qreal x, qreal baseline, qreal scale, bool draw)
    {
        Extent extent;  // only fractions reach beyond the line's own room
        const qreal start = x;
        const qreal size = std::abs(style_.font.height) * scale;
        for (std::size_t index = 0; index < nodes.size(); ++index) {
            const Node& node = nodes[index];
            switch (node.kind) {
            case Node::Kind::Text:
            case Node::Kind::DropCap: {  // not at the start of a line: an ordinary letter
                QFont face = font(node.bold, node.italic, scale);
                const auto spread = spread_.find(&node);
                const qreal extra = spread == spread_.end() ? 0 : spread->second;
                if (extra > 0)
                    face.setWordSpacing(extra);
                if (letterSpacing_ != 0)
                    face.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing_);
                // Text that yields no glyphs adds no record, so a run is noted only when the count
                // has grown; `before` is then the index of its record.
                const std::size_t before = draw ? picture().records().size() : 0;
                x += text(node.text, face, QPointF(x, baseline), draw);
                if (draw && picture().records().size() > before)
                    out_->runs.push_back({before, line_, node.text, extra});
                break;
            }
            case Node::Kind::Subscript:
            case Node::Kind::Superscript: {
                // y grows downwards, so a superscript shifts by a negative amount: at 14 px, 3
                // down or 5 up.
                const qreal shift = node.kind == Node::Kind::Subscript ? qRound(size * 0.2) : -qRound(size * 0.36);
                x += set(node.first, x, baseline + shift, scale * scriptScale, draw).width;
                break;
            }
            case Node::Kind::Fraction: {
                const Extent fraction = setFraction(node, x, baseline, scale, draw);
                x += fraction.width;
                extent.above = std::max(extent.above, fraction.above);
                extent.below = std::max(extent.below, fraction.below);
                break;
            }
            case Node::Kind::MoveTo:
                x = node.x;
                break;
            case Node::Kind::Span:
                spanWidth_ = node.x;
                break;
            case Node::Kind::TagStart:
                if (spanWidth_ > 0) {
                    // spanSpacing reads spanWidth_, so the width may be cleared only afterwards;
                    // clearing it keeps the next tag at its natural width.
                    letterSpacing_ = spanSpacing(nodes.subspan(index + 1), scale);
                    spanWidth_ = 0;
                }
                // Measuring adds no records and must leave tagStarts_ alone, or the drawing pass
                // would pair end tags with stale starts.
                if (draw)
                    tagStarts_.push_back(picture().records().size());
                break;
            case Node::Kind::TagEnd:
                if (draw && !tagStarts_.empty()) {
                    const std::size_t first = tagStarts_.back();
                    const std::size_t last = picture().records().size();
                    out_->words.push_back({node.text, picture().inkBox(first, last), first, last});
                    tagStarts_.pop_back();
                }
                letterSpacing_ = 0;
                break;
            }
        }
        if (draw)
            right_ = std::max(right_, x);
        extent.width = x - start;
        return extent;
    }

    // Both branches get their width from the same shaping, so the measuring pass predicts where
    // the drawing pass puts things.
    qreal text(const QString& text, const QFont& font, QPointF baseline, bool draw)
    {
        if (!draw)
            return textAdvance(text, font);
        qreal advance = 0;
        picture().text(baseline, text, font, style_.font.color, &advance);
        return advance;
    }

    // Numerator over a bar over denominator, centred on each other, the bar at
    // the height of the minus sign.
    Extent setFraction(const Node& node, qreal x, qreal baseline, qreal scale, bool draw)
    {
        const QFontMetricsF metrics(font(false, false, scale));
        const qreal pad = std::max(1, qRound(2 * scale));
        const qreal numeratorWidth = set(node.first, 0, 0, scale, false).width;
        const qreal denominatorWidth = set(node.second, 0, 0, scale, false).width;
        const qreal width = std::max(numeratorWidth, denominatorWidth) + 2 * pad;
        const qreal bar = baseline - qRound(metrics.xHeight() / 2);
        // A pixel clear of the bar, so a subscript or a descender does not touch it.
        const qreal numeratorBaseline = bar - qRound(metrics.descent()) - 1;
        // With the baseline at 100, an x-height of 7, a descent of 3 and a cap height of 10, the
        // bar lies at 96, the numerator's baseline at 92 and the denominator's at 109.
        const qreal denominatorBaseline = bar + 3 + qRound(metrics.capHeight());
        if (draw) {
            set(node.first, x + qRound((width - numeratorWidth) / 2), numeratorBaseline, scale, true);
            set(node.second, x + qRound((width - denominatorWidth) / 2), denominatorBaseline, scale, true);
            picture().rectangle(QRectF(x, bar, width, 1), Paint{.pen = std::nullopt, .brush = style_.font.color});
        }
        // In the same example, an ascent of 13 gives a reach of 21 above the baseline and 12
        // below.
        return {width, baseline - numeratorBaseline + metrics.ascent(), denominatorBaseline - baseline + metrics.descent()};
    }

    const TextStyle& style_;
    TextPicture::Set* out_ = nullptr;
    int line_ = 0;
    // Keyed by the addresses of the nodes of the line being set; the parsed lines live until the
    // loop in run() ends.
    std::unordered_map<const Node*, qreal> spread_;
    int spanWidth_ = 0;
    qreal letterSpacing_ = 0;
    int baselineOffset_ = 0;
    std::vector<std::size_t> tagStarts_;
    qreal right_ = 0;
};

const TextPicture::Set& TextPicture::set() const
{
    if (!set_) {
        set_ = std::make_unique<Set>();
        Typesetter(style_).run(markup_, *set_);
    }
    return *set_;
}

// References handed out earlier by vector(), baselines() or runs() point into the dropped set, so
// they must be fetched again after this.
void TextPicture::release() const
{
    constexpr qsizetype longMarkup = 3000;
    if (markup_.size() < longMarkup)
        set_.reset();
}

QRect TextPicture::wordBox(const QString& tag) const
{
    for (const Word& word : set().words)
        if (word.tag == tag)
            return word.ink;
    return {};
}

std::pair<std::size_t, std::size_t> TextPicture::wordRecords(const QString& tag) const
{
    for (const Word& word : set().words)
        if (word.tag == tag)
            return {word.first, word.last};
    return {0, 0};
}

// A word is entered when its tag closes, so the list follows the text, and a tag used twice
// appears twice.
QStringList TextPicture::tags() const
{
    QStringList list;
    for (const Word& word : set().words)
        list.append(word.tag);
    return list;
}

// The picture keeps its own copy of the markup, so the view need not outlive the call.
std::shared_ptr<const TextPicture> typeset(QStringView markup, const TextStyle& style)
{
    return std::make_shared<const TextPicture>(markup, style);
}

} // namespace veloran
