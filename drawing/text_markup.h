#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace veloran::markup {

// One piece of a parsed line of text-picture markup (see drawing/text_picture.h
// for the syntax).
struct Node {
    enum class Kind { Text, Subscript, Superscript, Fraction, MoveTo, Span, DropCap, TagStart, TagEnd };

    Kind kind = Kind::Text;
    QString text;       // Text; DropCap: the letter; TagEnd: the tag
    bool bold = false;  // Text, DropCap
    bool italic = false;
    int x = 0;          // MoveTo; Span: the width
    std::vector<Node> first;   // Subscript, Superscript: the content; Fraction: numerator
    std::vector<Node> second;  // Fraction: denominator
};

struct Line {
    std::vector<Node> nodes;
    bool empty = true;  // no source text at all: an empty line that ends the paragraph
};

// Splits markup into lines and parses each. Bold and italic carry on from
// line to line until switched off or until an empty line. Never fails:
// anything it does not understand is kept as plain text.
std::vector<Line> parse(QStringView markup);

} // namespace veloran::markup
