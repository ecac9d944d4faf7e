#pragma once

#include <QRect>
#include <QString>

#include <optional>
#include <vector>

#include "app/element.h"

namespace veloran {

class Page;
class TextPicture;

// What a screen reader is told about one thing on a page.
struct ReadItem {
    enum class Role {
        Paragraph,  // a text picture: its whole typeset text
        Label,      // a label's caption
        Term,       // a glossary label: the word, its explanation as description
        Picture,    // described by its figure caption or subject
        Link,       // an active link or an index entry
        Button,     // any other element that takes a click
    };
    Role role = Role::Label;
    Element* element = nullptr;       // what the item stands for; the click target of a button
    ScrollBox* scrollBox = nullptr;   // set when the element lives in a scroll box
    QRect box;                        // in page coordinates, as unscrolled content
    QString name;
    QString description;
    QString text;                     // the full text of a paragraph or label
    bool enabled = true;
    bool lookUp = false;              // the right button shows an explanation
};

// Everything a page shows that means something to a reader, in reading order:
// top to bottom, and left to right along a row. Drawn decoration (bands,
// frames, glyphs without letters) is left out; the captions drawn on a button
// become its name.
std::vector<ReadItem> readPage(const Page& page);

// Where a click on the item's element lands: a point of the page where it,
// and nothing above it, takes the mouse; nothing when it is covered or
// disabled. A scroll box first brings a hidden child into view.
std::optional<QPoint> clickPoint(Page& page, const ReadItem& item);

// The page's title as the reader sees it: the quiz question, the content
// path's entry for this page, a dialog's question, or the intro's heading.
QString pageTitle(const Page& page);

// The text a text picture shows, line after line; paragraphs end in a new line.
QString typesetText(const TextPicture& picture);

// The subject of a picture file from the picture manifest ("audio011.jpg"),
// empty when the file is not listed.
QString pictureSubject(const QString& fileName);

} // namespace veloran
