#include "pages/index/index_pages.h"

#include "pages/builders.h"
#include "pages/chrome.h"
#include "pages/index/index_table.h"

namespace veloran {

namespace {

const FontSpec barFont = arial(-15, colors::white, true);

// A black bar with its text centred in white: the title bar and the letter headings.
void blackBar(Page& page, QRect box, const QString& caption)
{
    text(page, {.at = box.topLeft(), .caption = caption, .font = barFont, .background = colors::black,
                .size = box.size(), .autoSize = false, .alignment = Alignment::Center});
}

// Rows tile 16 px apart (15 px for the smaller indented ones). The substitute
// font measures a pixel shorter than the face the page was laid out with, which
// would leave white seams between glossary terms stacked one under another, so
// a row keeps its measured width but takes the row's height.
Label& rowLabel(Page& page, const TextSpec& spec, int height)
{
    Label& label = text(page, spec);
    label.rowHeight = height;
    return label;
}

void addRow(Page& page, const IndexRow& row)
{
    const QPoint at(indexRowLeft(row), row.top);
    const QString caption = row.caption.toString();
    switch (row.kind) {
    case IndexRowKind::Heading:
        blackBar(page, {at, QSize(275, 18)}, caption);
        return;
    case IndexRowKind::Glossary:
        rowLabel(page, {.at = at, .caption = caption, .font = arial(-13), .background = colors::glossary,
                        .hint = explanation(row.term), .cursor = Cursor::Hand}, 16);
        return;
    case IndexRowKind::Topic:
    case IndexRowKind::SubTopic:
    case IndexRowKind::SubSubTopic: {
        const bool topic = row.kind == IndexRowKind::Topic;
        const FontSpec font = topic ? arial(-13, colors::windowText, true) : arial(-12);
        Label& entry = rowLabel(page, {.at = at, .caption = caption, .font = font, .cursor = Cursor::Hand}, topic ? 16 : 15);
        page.bindClick(entry, Action::show(row.target));
        return;
    }
    }
}

} // namespace

// The index: every topic of the program under its letter, each leading to its
// page, and the terms the program explains on the way.
Form050::Form050(Program& program)
    : Page(50, &program)
{
    // This is the page the index button shows.
    contentChrome(*this, {.index = disabledUnbound()});

    // The sign of the navigation bar's index button, and the title beside it.
    band(*this, {11, 69, 47, 17}, colors::black);
    text(*this, {.at = {28, 68}, .caption = QStringLiteral("Abc"), .font = arialBlack(-13, colors::white)});
    blackBar(*this, {60, 69, 964, 17}, QStringLiteral("REJSTŘÍK"));

    for (const IndexRow& row : indexRows())
        addRow(*this, row);

    text(*this, {.at = {20, 733}, .caption = QStringLiteral("* (A) - AUDIO TECHNIKA; (V) - VIDEO TECHNIKA; (F) - FYZIKA;"),
                 .font = arial(-12)});
}

} // namespace veloran
