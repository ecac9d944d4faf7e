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

} // namespace veloran
