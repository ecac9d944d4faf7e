#pragma once

#include <QString>
#include <QStringList>

namespace veloran {

// The pieces a paragraph may be broken between, at its spaces. Czech does
// not leave a one-letter preposition or conjunction at the end of a line, so
// such a word travels with the word after it.
inline QStringList breakUnits(const QString& paragraph)
{
    static const QString oneLetterWords = QStringLiteral("aikosuvzAIKOSUVZ");
    QStringList units;
    bool glued = false;
    for (const QString& word : paragraph.split(QLatin1Char(' '))) {
        if (glued)
            units.back() += QLatin1Char(' ') + word;
        else
            units.append(word);
        glued = word.size() == 1 && oneLetterWords.contains(word.front());
    }
    return units;
}

} // namespace veloran
