#pragma once

#include <QRect>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <utility>
#include <vector>

#include "drawing/colors.h"
#include "drawing/fonts.h"
#include "drawing/vector_picture.h"
#include "pictures/picture.h"

namespace veloran {

// How a text picture is set. The defaults are the body text of the content
// pages: 14 px Arial on a 16 px pitch, so a 16 px highlight covers one line.
// The branch overview sets larger text: {.font = {.height = -16, ...}, .lineHeight = 18}.
struct TextStyle {
    FontSpec font{.name = QStringLiteral("Arial"), .height = -14, .color = colors::bodyText};
    int lineHeight = 16;
    int left = 0;  // x where lines begin
    int top = 0;   // y of the first line's top
    int paragraphGap = 0;  // room an empty line adds to the pitch, between paragraphs
    int dropCapHeight = 40;  // em height of drop caps in pixels
    bool dropCapBold = true;
    int dropCapGap = 3;      // between the drop cap and the indented lines
    QSize size;              // the natural size; when empty, the size of what was set
};

// A text picture: its markup, set into glyphs placed as vector records the
// first time anything asks for them (its size, its words, a paint), so that
// building a page that is never opened costs no text shaping. With a natural
// size given in its style, asking for the size sets nothing either.
class TextPicture final : public Picture {
public:
    TextPicture(QStringView markup, const TextStyle& style) : markup_(markup.toString()), style_(style) {}

    QSize size() const override { return style_.size.isEmpty() ? set().picture.size() : style_.size; }
    void draw(QPainter& painter, QPoint topLeft) const override { set().picture.draw(painter, topLeft); }
    void prepare() const override { set(); }
    // Lets the set glyphs go, unless the markup runs to 3,000 characters or
    // more. Only the list of sources does; setting it again takes some 4 ms,
    // too long for the click that shows it. Every other text sets again in
    // under a millisecond.
    void release() const override;
    bool isSet() const { return set_ != nullptr; }

    const VectorPicture& vector() const { return set().picture; }

    // The ink box of a tagged word, relative to the picture's top-left; a null
    // rectangle when no word carries the tag. With a tag used twice, the first.
    QRect wordBox(const QString& tag) const;
    QStringList tags() const;

    // The baseline of every line, source line by source line.
    const std::vector<int>& baselines() const { return set().baselines; }

    // One run of text as set: its record in vector(), its line (-1 for a drop
    // cap), its characters and the room added to each of its spaces.
    struct Run {
        std::size_t record;
        int line;
        QString text;
        qreal extraSpace;
    };
    const std::vector<Run>& runs() const { return set().runs; }
    // The records [first, last) of a tagged word; {0, 0} when no word carries the tag.
    std::pair<std::size_t, std::size_t> wordRecords(const QString& tag) const;
    const TextStyle& style() const { return style_; }

private:
    friend class Typesetter;
    struct Word {
        QString tag;
        QRect ink;
        std::size_t first, last;
    };
    struct Set {
        VectorPicture picture;
        std::vector<Word> words;
        std::vector<int> baselines;
        std::vector<Run> runs;
    };
    const Set& set() const;

    QString markup_;
    TextStyle style_;
    mutable std::unique_ptr<Set> set_;
};

// A text picture of `markup`, set once, when first needed; drawing it again
// lays out nothing.
//
// The author writes the text line by line: every source line is one line of
// the picture (spaces at either end of a source line are dropped, so the raw
// string may be indented), and an empty line leaves an empty line and ends
// the paragraph. Within a line:
//   *bold*  _italic_        switch bold and italic on and off
//   [words]                 tags words for a highlight; the tag is the words
//   [words|tag]             the same with a tag of its own
//   \drop{C}                a drop cap at the start of a line: it spans this
//                           line and the next, both indented by its width
//   \sub{..}  \sup{..}      subscript, superscript
//   \frac{..}{..}           a fraction with a bar; its line grows to hold it
//   \span{180}[words]       sets the tagged words 180 px wide, their letters
//                           a little apart, to fill a highlight made for a
//                           wider face
//   \at{120}                go on at x = 120, to pin a word under a highlight;
//                           after a space, the room the pin leaves is shared
//                           by the untagged spaces before it on the line, so
//                           no gap opens; without a space it is a tab stop
//   \* \_ \[ \] \| \\ \{ \}  the characters themselves
std::shared_ptr<const TextPicture> typeset(QStringView markup, const TextStyle& style = {});

} // namespace veloran
