/*
 * Turns markup text into lines of nodes that a typesetter can walk. parse() cuts the text at its
 * line breaks and runs a fresh LineParser over each line that holds text. The parser reads its
 * line once from left to right and calls itself for the content of a command's braces. The parsers
 * share one Style, which is how bold and italic carry over; a node copies the values when it is
 * made, so later switches do not reach it.
 */
#include "drawing/text_markup.h"

#include <QList>

namespace veloran::markup {

namespace {

struct Style {
    bool bold = false;
    bool italic = false;
};

// Parses one source line. Groups ("\sub{...}") nest; tags ("[...]") do not,
// and a tag left open closes at the end of its line, since a highlight covers
// one line only.
class LineParser {
public:
    LineParser(QStringView line, Style& style) : source_(line), style_(style) {}

    std::vector<Node> parse()
    {
        std::vector<Node> nodes = parseGroup(false);
        if (inTag_)
            closeTag(nodes);
        return nodes;
    }

private:
    // Reads to the end of the line, or to the closing brace when `inGroup`. The position and the
    // tag state are members, so a nested call goes on where its caller stood, and text inside a
    // group still counts towards the tag: "[H\sub{2}O]" gets the tag "H2O".
    std::vector<Node> parseGroup(bool inGroup)
    {
        std::vector<Node> nodes;
        QString text;
        // A text node takes the style at the moment of flushing, so a style switch must flush
        // first: "a*b*c" gives a plain a, a bold b and a plain c.
        const auto flush = [&] {
            if (!text.isEmpty())
                nodes.push_back(Node{.kind = Node::Kind::Text, .text = text, .bold = style_.bold, .italic = style_.italic});
            text.clear();
        };
        while (position_ < source_.size()) {
            const QChar c = source_[position_++];
            if (inGroup && c == QLatin1Char('}'))
                break;
            if (c == QLatin1Char('*') || c == QLatin1Char('_')) {
                flush();
                bool& flag = c == QLatin1Char('*') ? style_.bold : style_.italic;
                flag = !flag;
            } else if (!inTag_ && c == QLatin1Char('[')) {
                flush();
                nodes.push_back(Node{.kind = Node::Kind::TagStart});
                inTag_ = true;
                tagText_.clear();
                explicitTag_.clear();
            } else if (inTag_ && (c == QLatin1Char('|') || c == QLatin1Char(']'))) {
                flush();
                if (c == QLatin1Char('|'))
                    explicitTag_ = readUntil(QLatin1Char(']')).trimmed();
                closeTag(nodes);
            } else if (c == QLatin1Char('\\') && position_ < source_.size()) {
                flush();
                command(nodes, text);
            } else {
                // Also plain characters here: a "[" inside a tag, a "|" or "]" outside one, a "}"
                // outside a group, and a backslash that ends the line.
                text += c;
                if (inTag_)
                    tagText_ += c;
            }
        }
        flush();
        return nodes;
    }

    // After a backslash: an escaped character, or a command with its arguments.
    void command(std::vector<Node>& nodes, QString& text)
    {
        // parseGroup has checked that a character follows the backslash, so this index is in
        // range. The character goes straight into the text, which is why an escaped star does not
        // switch bold.
        if (!source_[position_].isLetter()) {
            text += source_[position_];
            if (inTag_)
                tagText_ += source_[position_];
            ++position_;
            return;
        }
        const qsizetype start = position_;
        while (position_ < source_.size() && source_[position_].isLetter())
            ++position_;
        const QStringView name = source_.sliced(start, position_ - start);
        // A name without a brace is no command; it joins the pending text, and what follows
        // extends the same node.
        if (!openBrace()) {
            text += QLatin1Char('\\') + name.toString();
            return;
        }
        if (name == u"sub" || name == u"sup") {
            nodes.push_back(Node{.kind = name == u"sub" ? Node::Kind::Subscript : Node::Kind::Superscript, .first = group()});
        } else if (name == u"frac") {
            Node fraction{.kind = Node::Kind::Fraction, .first = group()};
            if (openBrace())
                fraction.second = group();
            nodes.push_back(std::move(fraction));
        } else if (name == u"at") {
            bool ok = false;
            const int x = readUntil(QLatin1Char('}')).trimmed().toInt(&ok);
            if (ok)
                nodes.push_back(Node{.kind = Node::Kind::MoveTo, .x = x});
        } else if (name == u"span") {
            bool ok = false;
            const int width = readUntil(QLatin1Char('}')).trimmed().toInt(&ok);
            if (ok)
                nodes.push_back(Node{.kind = Node::Kind::Span, .x = width});
        } else if (name == u"drop") {
            nodes.push_back(Node{.kind = Node::Kind::DropCap, .text = readUntil(QLatin1Char('}')),
                                 .bold = style_.bold, .italic = style_.italic});
        } else {
            text += QLatin1Char('\\') + name.toString() + QLatin1Char('{');
        }
    }

    bool openBrace()
    {
        if (position_ < source_.size() && source_[position_] == QLatin1Char('{')) {
            ++position_;
            return true;
        }
        return false;
    }

    // Bold and italic switched inside a group end with it.
    std::vector<Node> group()
    {
        // The group starts with the style around it: in "*a\sub{b*c}d*" the b is bold, the c plain
        // and the d bold again.
        const Style saved = style_;
        std::vector<Node> nodes = parseGroup(true);
        style_ = saved;
        return nodes;
    }

    // Consumes the closing character but leaves it out of the result; without one, takes the rest
    // of the line.
    QString readUntil(QChar close)
    {
        QString raw;
        while (position_ < source_.size() && source_[position_] != close)
            raw += source_[position_++];
        if (position_ < source_.size())
            ++position_;
        return raw;
    }

    void closeTag(std::vector<Node>& nodes)
    {
        // A blank explicit tag falls back to the words, so "[word|]" is tagged "word".
        nodes.push_back(Node{.kind = Node::Kind::TagEnd, .text = explicitTag_.isEmpty() ? tagText_.trimmed() : explicitTag_});
        inTag_ = false;
    }

    QStringView source_;
    qsizetype position_ = 0;
    Style& style_;
    bool inTag_ = false;
    QString tagText_;
    QString explicitTag_;
};

} // namespace

std::vector<Line> parse(QStringView markup)
{
    QList<QStringView> sourceLines;
    for (QStringView line : markup.split(QLatin1Char('\n')))
        sourceLines.append(line.trimmed());
    // The raw string's own first and last line breaks are not lines of the text.
    while (!sourceLines.isEmpty() && sourceLines.front().isEmpty())
        sourceLines.removeFirst();
    while (!sourceLines.isEmpty() && sourceLines.back().isEmpty())
        sourceLines.removeLast();

    std::vector<Line> lines;
    Style style;
    for (QStringView source : sourceLines) {
        // Line{} keeps `empty` true, which the typesetter turns into a paragraph gap. A line
        // holding only "*" makes no nodes either, but counts as text.
        if (source.isEmpty()) {
            style = {};
            lines.push_back(Line{});
            continue;
        }
        lines.push_back(Line{.nodes = LineParser(source, style).parse(), .empty = false});
    }
    return lines;
}

} // namespace veloran::markup
