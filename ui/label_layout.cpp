/*
 * Turns a label's caption into the lines it shows and, for auto-sized labels, into a box that fits
 * them. layoutLabel drives the work: it resolves the font, strips the ampersand markup, breaks the
 * text and then measures the resulting lines. Breaking and measuring share one width function, so
 * tabs count the same in both.
 */
#include "ui/label_layout.h"

#include <algorithm>

namespace veloran {

QString displayText(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A single "&" would mark an accelerator; no caption uses one, and the
        // program has no keyboard, so it is simply dropped.
        if (caption[i] == QLatin1Char('&')) {
            // Pairs are consumed from left to right, so "A && B" gives "A & B" and "&&&" gives a
            // single "&".
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

namespace {

int tabStop(const QFontMetrics& metrics)
{
    // At least 1, because lineWidth divides by the stop.
    return std::max(1, 8 * metrics.averageCharWidth());
}

} // namespace

int lineWidth(const QString& line, const QFontMetrics& metrics)
{
    if (!line.contains(QLatin1Char('\t')))
        return metrics.horizontalAdvance(line);
    const int stop = tabStop(metrics);
    int x = 0;
    const auto parts = line.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        x += metrics.horizontalAdvance(parts[i]);
        // A tab moves to the next stop strictly beyond x: with stops every 48 pixels, both 48 and
        // 50 go to 96.
        if (i + 1 < parts.size())
            x = (x / stop + 1) * stop;
    }
    return x;
}

std::vector<QString> breakLines(const QString& text, const QFontMetrics& metrics, int wrapWidth)
{
    std::vector<QString> lines;
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (const QString& paragraph : normalised.split(QLatin1Char('\n'))) {
        // An empty paragraph is kept as an empty line, so even an empty text yields one line.
        if (wrapWidth <= 0 || lineWidth(paragraph, metrics) <= wrapWidth) {
            lines.push_back(paragraph);
            continue;
        }
        QString current;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            // A word is accepted unmeasured when the line is empty; otherwise an overlong word
            // would push out an empty line first. The space at a break is dropped.
            if (!current.isEmpty() && lineWidth(candidate, metrics) > wrapWidth) {
                lines.push_back(current);
                current = word;
            } else {
                current = candidate;
            }
        }
        lines.push_back(current);
    }
    return lines;
}

// The result refers to one of the two arguments, so it must not outlive them.
const FontSpec& effectiveFont(const Label& label, const FontSpec& pageFont)
{
    return label.font ? *label.font : pageFont;
}

void layoutLabel(Label& label, const FontSpec& pageFont)
{
    const QFontMetrics metrics(fonts::toQFont(effectiveFont(label, pageFont)));
    const QString text = displayText(label.caption());
    label.lineHeight = fonts::lineMetrics(effectiveFont(label, pageFont)).height;
    label.lines = breakLines(text, metrics, label.wordWrap ? label.box.width() : 0);
    label.laidOut = true;
    if (!label.autoSize)
        return;

    int width = 0;
    // A wholly empty caption is measured as one space, so its box keeps some width.
    for (const QString& line : label.lines)
        width = std::max(width, lineWidth(line.isEmpty() && text.isEmpty() ? QStringLiteral(" ") : line, metrics));
    // A positive rowHeight replaces the whole height, not the height of each line.
    const int height = label.rowHeight > 0 ? label.rowHeight : label.lineHeight * static_cast<int>(label.lines.size());
    if (label.alignment == Alignment::Right) {
        // With x 100 and width 50 the edge is 150; a new width of 30 then puts x at 120.
        const int right = label.box.x() + label.box.width();
        label.box = QRect(right - width, label.box.y(), width, height);
    } else {
        label.box.setSize(QSize(width, height));
    }
}

} // namespace veloran
