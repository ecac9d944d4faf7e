#include "manifest.h"

#include <QFile>
#include <QTextStream>

namespace veloran::art {

QList<PictureEntry> readManifest(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return {};
    }
    QList<PictureEntry> entries;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        bool widthOk = false;
        bool heightOk = false;
        PictureEntry entry;
        const bool fieldCountOk = fields.size() == 6 || fields.size() == 7;
        bool shownOk = fields.size() == 6;
        if (fieldCountOk) {
            entry.fileName = fields[0];
            entry.width = fields[1].toInt(&widthOk);
            entry.height = fields[2].toInt(&heightOk);
            entry.kind = fields[3];
            entry.arrowAtFoot = fields[4] == QLatin1String("caption-arrow-left")    ? PictureEntry::Arrow::Left
                : fields[4] == QLatin1String("caption-arrow-right") ? PictureEntry::Arrow::Right
                                                                     : PictureEntry::Arrow::None;
            entry.captioned = fields[4] == QLatin1String("caption") || entry.arrowAtFoot != PictureEntry::Arrow::None;
            entry.darkFoot = fields[4] == QLatin1String("dark-foot");
            entry.darkHead = fields[4] == QLatin1String("dark-head");
            entry.subject = fields[5];
            if (fields.size() == 7)
                entry.shownHeight = fields[6].toInt(&shownOk);
        }
        const bool knownLabel = fieldCountOk
            && (entry.captioned || fields[4] == QLatin1String("plain")
                || fields[4] == QLatin1String("dark-foot") || fields[4] == QLatin1String("dark-head"));
        if (!widthOk || !heightOk || entry.width <= 0 || entry.height <= 0 || !knownLabel || !shownOk
            || entry.shownHeight < 0 || entry.shownHeight > entry.height
            || entry.fileName.isEmpty() || entry.kind.isEmpty()) {
            *error = QStringLiteral("%1:%2: expected file, width, height, kind,"
                                        " caption|caption-arrow-left|caption-arrow-right|plain|dark-foot|dark-head, subject"
                                        " and optionally the height shown")
                         .arg(path)
                         .arg(lineNumber);
            return {};
        }
        entries.append(entry);
    }
    return entries;
}

} // namespace veloran::art
