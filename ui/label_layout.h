#pragma once

#include <QFontMetrics>
#include <QString>

#include <vector>

#include "ui/element.h"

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
void layoutLabel(Label& label, const FontSpec& pageFont);

const FontSpec& effectiveFont(const Label& label, const FontSpec& pageFont);

} // namespace veloran
