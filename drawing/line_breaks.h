#pragma once

#include <QString>
#include <QStringList>

namespace veloran {

// The pieces a paragraph may be broken between, at its spaces. Czech does
// not leave a one-letter preposition or conjunction at the end of a line, so
// such a word travels with the word after it. A definition such as
// "LED = Light Emitting Diode" is read as one: the sign stays with the word
// before it, and what it stands for (up to a semicolon, at most three words)
// stays with the sign.
inline QStringList breakUnits(const QString& paragraph)
{
    static const QString oneLetterWords = QStringLiteral("aikosuvzAIKOSUVZ");
    constexpr int longestMeaning = 3;
    QStringList units;
    bool glued = false;
    int meaningLeft = 0;
    for (const QString& word : paragraph.split(QLatin1Char(' '))) {
        const bool sign = word == QLatin1String("=");
        if ((glued || sign || meaningLeft > 0) && !units.isEmpty())
            units.back() += QLatin1Char(' ') + word;
        else
            units.append(word);
        if (sign)
            meaningLeft = longestMeaning;
        else if (meaningLeft > 0)
            meaningLeft = word.endsWith(QLatin1Char(';')) ? 0 : meaningLeft - 1;
        glued = word.size() == 1 && oneLetterWords.contains(word.front());
    }
    return units;
}

} // namespace veloran
