#include "ui/fonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QHash>

namespace veloran::fonts {

namespace {

// The faces of the page descriptions and the bundled files that stand in for
// them. The build copies these files into fonts/ beside the executable, so the
// program does not depend on the system's font configuration.
struct Substitute {
    const char* face;
    const char* family;  // family name inside the files
    const char* files[4];
};

constexpr Substitute substitutes[] = {
    {"Arial", "Liberation Sans",
     {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf"}},
    {"MS Sans Serif", "Liberation Sans", {}},
    {"Times New Roman", "Liberation Serif",
     {"LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf", "LiberationSerif-Italic.ttf", "LiberationSerif-BoldItalic.ttf"}},
    // A heavy sans with wide glyphs like the header title's and the navigation glyphs'.
    {"Arial Black", "DejaVu Sans", {"DejaVuSans-Bold.ttf"}},
};

bool loaded = false;

} // namespace

QString fontDirectory()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/fonts");
}

bool load(QStringList* missing)
{
    bool complete = true;
    for (const Substitute& s : substitutes) {
        for (const char* file : s.files) {
            if (!file)
                continue;
            const QString path = fontDirectory() + QLatin1Char('/') + QLatin1String(file);
            if (!loaded && QFontDatabase::addApplicationFont(path) >= 0)
                continue;
            if (!QFile::exists(path)) {
                complete = false;
                if (missing)
                    missing->append(QLatin1String(file));
            }
        }
    }
    loaded = true;
    return complete;
}

QString substituteFamily(const QString& faceName)
{
    for (const Substitute& s : substitutes)
        if (faceName.compare(QLatin1String(s.face), Qt::CaseInsensitive) == 0)
            return QLatin1String(s.family);
    return QStringLiteral("Liberation Sans");
}

QFont toQFont(const FontSpec& spec)
{
    QFont font(substituteFamily(spec.name));
    font.setPixelSize(std::max(1, std::abs(spec.height)));
    const bool black = spec.name.compare(QLatin1String("Arial Black"), Qt::CaseInsensitive) == 0;
    font.setWeight(spec.bold || black ? QFont::Bold : QFont::Normal);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace veloran::fonts
