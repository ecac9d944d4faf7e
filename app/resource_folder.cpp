#include "app/resource_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// VELORAN_INSTALLED_RESOURCES, from the build: the installed folder relative
// to the installed executable's ("../share/veloran").

namespace veloran {

QString resourceFolderOf(const QString& executableFile)
{
    const QDir beside = QFileInfo(executableFile).absoluteDir();
    if (beside.exists(QStringLiteral("data")))
        return beside.path();
    return QDir::cleanPath(beside.filePath(QStringLiteral(VELORAN_INSTALLED_RESOURCES)));
}

QString resourceFolder()
{
    // Known before the QApplication exists, unlike its applicationDirPath();
    // the link names the executable's real path, whatever started it.
    static const QString folder = resourceFolderOf(executableFile());
    return folder;
}

QString executableFile()
{
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

QString programTitle(const QString& executableFileName)
{
    QString name = QFileInfo(executableFileName).fileName();
    const qsizetype stop = name.indexOf(QLatin1Char('.'));
    if (stop >= 0)
        name.truncate(stop);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

} // namespace veloran
