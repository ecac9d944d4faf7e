/*
 * Parses the manifest line by line into PictureEntry values, in file order. Six columns are
 * required; further ones are passed to readOption, which fills the optional fields. Values are
 * collected first and then judged together in one condition, so every bad line yields the same
 * message with its path and line number. The first bad line discards the entries gathered so far
 * and returns an empty list.
 */
#include "manifest.h"

#include <QFile>
#include <QTextStream>

namespace veloran::art {

namespace {

// Reads one optional column, "name=value"; false for anything else.
bool readOption(const QString& field, PictureEntry& entry)
{
    const qsizetype equals = field.indexOf(QLatin1Char('='));
    // Refuses both a missing equals sign (-1) and an empty name (0).
    if (equals <= 0)
        return false;
    const QString name = field.left(equals);
    const QString value = field.mid(equals + 1);
    if (name == QLatin1String("shown")) {
        bool ok = false;
        entry.shownHeight = value.toInt(&ok);
        return ok && entry.shownHeight > 0;
    }
    if (name == QLatin1String("foot")) {
        entry.footKind = value;
        return !value.isEmpty();
    }
    if (name == QLatin1String("margin")) {
        QList<int> sides;
        // Empty parts are kept by split and fail toInt, so "4,,6,0" is rejected rather than read
        // as three sides.
        for (const QString& part : value.split(QLatin1Char(','))) {
            bool ok = false;
            sides.append(part.toInt(&ok));
            if (!ok || sides.last() < 0)
                return false;
        }
        // One value serves all sides: margin=10 becomes 10,10,10,10. Two or three values are
        // refused below.
        if (sides.size() == 1)
            sides = {sides[0], sides[0], sides[0], sides[0]};
        if (sides.size() != 4)
            return false;
        entry.marginTop = sides[0];
        entry.marginRight = sides[1];
        entry.marginBottom = sides[2];
        entry.marginLeft = sides[3];
        return true;
    }
    return false;
}

} // namespace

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
        // Counted before blank and comment lines are skipped, so the number in the message matches
        // a text editor's.
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Empty columns are kept, so two tabs in a row do not shift the later fields. An empty
        // subject therefore passes, while an empty file name or kind is refused below.
        const QStringList fields = line.split(QLatin1Char('\t'));
        bool widthOk = false;
        bool heightOk = false;
        PictureEntry entry;
        const bool fieldCountOk = fields.size() >= 6;
        bool optionsOk = true;
        if (fieldCountOk) {
            entry.fileName = fields[0];
            entry.width = fields[1].toInt(&widthOk);
            entry.height = fields[2].toInt(&heightOk);
            entry.kind = fields[3];
            entry.arrowAtFoot = fields[4] == QLatin1String("caption-arrow-left")    ? PictureEntry::Arrow::Left
                : fields[4] == QLatin1String("caption-arrow-right") ? PictureEntry::Arrow::Right
                                                                     : PictureEntry::Arrow::None;
            // Either arrow label also implies a caption; without this the arrow labels would fail
            // the knownLabel test.
            entry.captioned = fields[4] == QLatin1String("caption") || entry.arrowAtFoot != PictureEntry::Arrow::None;
            entry.darkFoot = fields[4] == QLatin1String("dark-foot");
            entry.darkHead = fields[4] == QLatin1String("dark-head");
            entry.subject = fields[5];
            // Once one option fails, the rest are not read, which is harmless because the line is
            // rejected. An option given twice keeps its last value.
            for (qsizetype i = 6; i < fields.size(); ++i)
                optionsOk = optionsOk && readOption(fields[i], entry);
        }
        const bool knownLabel = fieldCountOk
            && (entry.captioned || fields[4] == QLatin1String("plain")
                || fields[4] == QLatin1String("dark-foot") || fields[4] == QLatin1String("dark-head"));
        // Each sum must stay below half the picture's size, in integer division: for width 101 the
        // limit is 50, so at most 49 columns go to margins and the card keeps more than half.
        const int marginsAcross = entry.marginLeft + entry.marginRight;
        const int marginsDown = entry.marginTop + entry.marginBottom;
        // A foot needs shown rows to stand under; margins and shown rows
        // together would leave unclear which rows are whose.
        const bool optionsFit = optionsOk && entry.shownHeight >= 0 && entry.shownHeight <= entry.height
            && (entry.footKind.isEmpty() || entry.shownHeight > 0)
            && (marginsAcross + marginsDown == 0 || entry.shownHeight == 0)
            && marginsAcross < entry.width / 2 && marginsDown < entry.height / 2;
        // A line with too few columns is caught here as well, because widthOk and heightOk are
        // still false.
        if (!widthOk || !heightOk || entry.width <= 0 || entry.height <= 0 || !knownLabel || !optionsFit
            || entry.fileName.isEmpty() || entry.kind.isEmpty()) {
            *error = QStringLiteral("%1:%2: expected file, width, height, kind,"
                                        " caption|caption-arrow-left|caption-arrow-right|plain|dark-foot|dark-head, subject"
                                        " and optionally shown=ROWS, foot=KIND (with shown), margin=ALL or"
                                        " margin=TOP,RIGHT,BOTTOM,LEFT (without shown)")
                         .arg(path)
                         .arg(lineNumber);
            return {};
        }
        entries.append(entry);
    }
    return entries;
}

} // namespace veloran::art
