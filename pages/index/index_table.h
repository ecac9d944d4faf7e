#pragma once

#include <QStringView>

#include <span>

#include "pages/body/glossary.h"

namespace veloran {

enum class IndexRowKind {
    Heading,      // the black bar with a group's letter
    Topic,        // an index entry in bold
    SubTopic,     // an index entry indented under its topic
    SubSubTopic,  // an index entry indented under its sub-topic
    Glossary,     // a term on green that only explains itself in a tooltip
};

// One row of the index page, as a reader of the page sees it: its column, its
// top, its kind, its caption (as written: "&&" shows one "&"), and the page an
// entry shows or the term a glossary label explains.
struct IndexRow {
    int column = 1;
    int top = 0;
    IndexRowKind kind = IndexRowKind::Heading;
    QStringView caption;
    int target = 0;
    Term term{};
    int left = 0;  // 0: the column's edge plus the kind's indent

    constexpr IndexRow(int columnNumber, int rowTop, IndexRowKind rowKind, QStringView text, int page = 0)
        : column(columnNumber), top(rowTop), kind(rowKind), caption(text), target(page)
    {
    }
    constexpr IndexRow(int columnNumber, int rowTop, IndexRowKind rowKind, QStringView text, Term explained)
        : column(columnNumber), top(rowTop), kind(rowKind), caption(text), term(explained)
    {
    }

    // The same row standing at its own left edge instead of its kind's indent.
    constexpr IndexRow at(int x) const
    {
        IndexRow moved = *this;
        moved.left = x;
        return moved;
    }

    constexpr bool isEntry() const
    {
        return kind == IndexRowKind::Topic || kind == IndexRowKind::SubTopic || kind == IndexRowKind::SubSubTopic;
    }
};

// Every row of the index page, column by column, top to bottom.
std::span<const IndexRow> indexRows();

// The left edge of a column's letter headings.
int indexColumnLeft(int column);
// Where a row's label starts.
int indexRowLeft(const IndexRow& row);

} // namespace veloran
