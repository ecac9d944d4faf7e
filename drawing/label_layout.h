#pragma once

#include <QFontMetrics>
#include <QString>

#include <vector>

#include "app/element.h"

namespace veloran {

// The caption as shown: "&&" stands for one "&".
QString displayText(const QString& caption);

// Breaks `text` into the lines a label shows: at line breaks, and with
// `wrapWidth` > 0 also at spaces so that each line fits (a single word that is
// too long stays whole). Tabs are expanded to stops of eight average character
// widths.
std::vector<QString> breakLines(const QString& text, const QFontMetrics& metrics, int wrapWidth);

// Width of one laid-out line, tabs included.
int lineWidth(const QString& line, const QFontMetrics& metrics);

// Lays out a label again: its lines and, with AutoSize, its box (a right-aligned
// label keeps its right edge). `pageFont` serves labels without a font of their own.
// A label with a fixed box whose text would not fit it in our fonts (a line
// wider than the box, or more wrapped lines than the box holds) is set slightly
// narrower, down to `narrowestSpacing`, so it keeps the lines the layout meant.
void layoutLabel(Label& label, const FontSpec& pageFont);

// Has pages measure their labels with layoutLabel; call once at start-up,
// before the first page is built.
void useLabelLayout();

// The substitute fonts set some lines a few percent wider than the faces the
// layouts were made with; letters closer than this would show.
constexpr int narrowestSpacing = 94;

const FontSpec& effectiveFont(const Label& label, const FontSpec& pageFont);

// The font a laid-out label is drawn with: its own or the page's, with the
// letter spacing its layout chose.
QFont labelFont(const Label& label, const FontSpec& pageFont);

// Where a label's text may paint: its box, and a little above and below it,
// where accents of capitals and descenders of our fonts may reach; only the
// box's width cuts a line off, and not the overhang of a text-sized box's
// last letter.
QRect textClip(const Label& label);

// Where each line's text starts: the left end of its baseline, for a label
// laid out in `metrics` (its labelFont's).
QPoint lineOrigin(const Label& label, const FontSpec& pageFont, const QFontMetrics& metrics, std::size_t line);

} // namespace veloran
