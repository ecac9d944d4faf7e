/*
 * Raises the stream read error and builds message and title strings from given text.
 */
#include "app/errors.h"

#include <QFileInfo>

namespace veloran {

void throwStreamReadError()
{
    throw UserError(QStringLiteral("Stream read error"));
}

QString withFullStop(const QString& message)
{
    // Compares character codes: a final letter, digit or '?' gains a stop, while '.', '!' or ')'
    // does not.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QString programTitle(const QString& executableFileName)
{
    QString name = QFileInfo(executableFileName).fileName();
    // The first stop counts, so "/opt/MyTool.1.bin" becomes "Mytool".
    const qsizetype stop = name.indexOf(QLatin1Char('.'));
    if (stop >= 0)
        name.truncate(stop);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

} // namespace veloran
