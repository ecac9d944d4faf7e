/*
 * Raises the shared read error and completes messages: "valid" gains a full stop, empty text stays
 * empty.
 */
#include "pictures/errors.h"

namespace veloran {

void throwStreamReadError()
{
    throw UserError(QStringLiteral("Stream read error"));
}

QString withFullStop(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

} // namespace veloran
