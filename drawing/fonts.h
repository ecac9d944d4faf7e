#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include "app/font_description.h"

namespace veloran {

namespace fonts {

// Where the substitute font files are: fonts/ in the resource folder, beside
// data/ (see app/resource_folder.h).
QString fontDirectory();

// One bundled file and the family it must hold.
struct BundledFile {
    QString fileName;
    QString family;
};
QList<BundledFile> bundledFiles();

// Makes the bundled fonts the only ones the program sees, through the font
// configuration the build puts beside them. Call before the QApplication
// exists; the system's fonts are then never read.
void useBundledFonts();

// Checks once that the bundled fonts are in use. Returns false, with one line
// per problem in `problems`, when a file is missing or a substitute family is
// not available. Later calls report the first call's result.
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
