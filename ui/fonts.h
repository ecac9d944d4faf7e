#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

namespace veloran {

// A font as the page descriptions name it: a Windows face name and a negative
// height whose absolute value is the em height in pixels.
struct FontSpec {
    QString name = QStringLiteral("Arial");
    int height = -13;
    QColor color = QColor(0, 0, 0);
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSpec&) const = default;
};

namespace fonts {

// Where the build puts the substitute font files: fonts/ beside the executable.
QString fontDirectory();

// One bundled file and the family it must hold.
struct BundledFile {
    QString fileName;
    QString family;
};
QList<BundledFile> bundledFiles();

// Loads the bundled substitute fonts once. Returns false, with one line per
// file in `problems`, when a file is missing, is not a font, or holds another
// family than expected. Later calls report the first call's result.
bool load(QStringList* problems = nullptr);

// The family that stands in for a face name of the page descriptions
// ("Arial", "Arial Black", "Times New Roman", "MS Sans Serif").
QString substituteFamily(const QString& faceName);

// A QFont that draws `spec` the same on every machine.
QFont toQFont(const FontSpec& spec);

// The vertical metrics text is laid out with: those of the face the pages were
// designed with, so a substitute with a different ascent or line height still
// puts its text where the pages expect it.
struct LineMetrics {
    int ascent;
    int height;
};
LineMetrics lineMetrics(const FontSpec& spec);

} // namespace fonts
} // namespace veloran
