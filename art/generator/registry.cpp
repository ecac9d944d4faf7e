#include "registry.h"

#include <QHash>

namespace veloran::art {

namespace {

// Function-local statics: registration runs during static initialisation of
// other files, in an order the language does not fix.
QHash<QString, Kind>& kinds()
{
    static QHash<QString, Kind> table;
    return table;
}

QHash<QString, IllustrationFunction>& illustrations()
{
    static QHash<QString, IllustrationFunction> table;
    return table;
}

} // namespace

bool registerKind(const QString& name, QSizeF designSize, KindFunction draw)
{
    kinds().insert(name, Kind{designSize, draw});
    return true;
}

bool registerIllustration(const QString& fileName, IllustrationFunction draw)
{
    illustrations().insert(fileName, draw);
    return true;
}

const Kind* findKind(const QString& name)
{
    const auto found = kinds().constFind(name);
    return found == kinds().constEnd() ? nullptr : &found.value();
}

IllustrationFunction findIllustration(const QString& fileName)
{
    return illustrations().value(fileName, nullptr);
}

} // namespace veloran::art
