#include "drawing/label_layout.h"

#include "app/label_measure.h"
#include "drawing/fonts.h"
#include "drawing/line_breaks.h"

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
        if (i + 1 < parts.size())
            x = (x / stop + 1) * stop;
    }
    return x;
}

std::vector<QString> breakLines(const QString& text, const QFontMetrics& metrics, int wrapWidth)
{
    std::vector<QString> lines;
    QString normalised = text;
    if (normalised.contains(QLatin1Char('\r')))
        normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // A caption of one paragraph is not split, so that a line which is the
    // whole caption shares its characters instead of holding a copy.
    const QStringList paragraphs = normalised.contains(QLatin1Char('\n')) ? normalised.split(QLatin1Char('\n'))
                                                                          : QStringList{normalised};
    for (const QString& paragraph : paragraphs) {
        if (wrapWidth <= 0 || lineWidth(paragraph, metrics) <= wrapWidth) {
            lines.push_back(paragraph);
            continue;
        }
        QString current;
        for (const QString& word : breakUnits(paragraph)) {
            const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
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

const FontSpec& effectiveFont(const Label& label, const FontSpec& pageFont)
{
    return label.font ? *label.font : pageFont;
}

QFont labelFont(const Label& label, const FontSpec& pageFont)
{
    QFont font = fonts::toQFont(effectiveFont(label, pageFont));
    if (label.spacing != 100)
        font.setLetterSpacing(QFont::PercentageSpacing, label.spacing);
    return font;
}

QRect textClip(const Label& label)
{
    // A box sized to its text ends at the last advance; a leaning last letter
    // (a bold "í", an italic "r") reaches a little past it.
    return label.box.adjusted(0, -2, label.autoSize ? 2 : 0, 2);
}

QPoint lineOrigin(const Label& label, const FontSpec& pageFont, const QFontMetrics& metrics, std::size_t line)
{
    int x = label.box.x();
    if (label.alignment != Alignment::Left && line < label.lines.size()) {
        const int free = label.box.width() - lineWidth(label.lines[line], metrics);
        x += label.alignment == Alignment::Center ? free / 2 : free;
    }
    const int top = label.box.y() + label.lineDrop + label.lineHeight * static_cast<int>(line);
    return QPoint(x, top + fonts::lineMetrics(effectiveFont(label, pageFont)).ascent);
}

namespace {

// Whether lines set in `metrics` stay inside a fixed box.
bool fitsBox(const Label& label, const std::vector<QString>& lines, const QFontMetrics& metrics)
{
    const int rows = std::max(1, label.box.height() / std::max(1, label.lineHeight));
    if (static_cast<int>(lines.size()) > rows)
        return false;
    // The last letter may lean out past its advance (an italic "r", a bold "í").
    const auto reach = [&](const QString& line) {
        return lineWidth(line, metrics) + (line.isEmpty() ? 0 : std::max(0, -metrics.rightBearing(line.back())));
    };
    return std::all_of(lines.begin(), lines.end(), [&](const QString& line) { return reach(line) <= label.box.width(); });
}

} // namespace

void layoutLabel(Label& label, const FontSpec& pageFont)
{
    const QString text = displayText(label.caption());
    label.lineHeight = fonts::lineMetrics(effectiveFont(label, pageFont)).height;
    label.spacing = 100;
    const int wrapWidth = label.wordWrap ? label.box.width() : 0;
    label.lines = breakLines(text, QFontMetrics(labelFont(label, pageFont)), wrapWidth);
    if (!label.autoSize && !text.isEmpty()
        && !fitsBox(label, label.lines, QFontMetrics(labelFont(label, pageFont)))) {
        for (int spacing = 99; spacing >= narrowestSpacing; --spacing) {
            label.spacing = spacing;
            const QFontMetrics narrower(labelFont(label, pageFont));
            auto lines = breakLines(text, narrower, wrapWidth);
            if (fitsBox(label, lines, narrower)) {
                label.lines = std::move(lines);
                break;
            }
            if (spacing == narrowestSpacing) {
                // Nothing fits: keep the text as designed, and let the checks say so.
                label.spacing = 100;
            }
        }
    }
    const QFontMetrics metrics(labelFont(label, pageFont));
    label.laidOut = true;
    if (!label.autoSize)
        return;

    int width = 0;
    for (const QString& line : label.lines)
        width = std::max(width, lineWidth(line.isEmpty() && text.isEmpty() ? QStringLiteral(" ") : line, metrics));
    const int height = label.rowHeight > 0 ? label.rowHeight : label.lineHeight * static_cast<int>(label.lines.size());
    if (label.alignment == Alignment::Right) {
        const int right = label.box.x() + label.box.width();
        label.box = QRect(right - width, label.box.y(), width, height);
    } else {
        label.box.setSize(QSize(width, height));
    }
}

void useLabelLayout()
{
    setLabelMeasure(&layoutLabel);
}

} // namespace veloran
