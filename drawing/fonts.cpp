#include "drawing/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>

#include <algorithm>
#include <cstdlib>

#include <fontconfig/fontconfig.h>

#include "app/resource_folder.h"

namespace veloran::fonts {

namespace {

// The faces of the page descriptions and the bundled files that stand in for
// them. The build copies these files into fonts/ beside the data folder, so
// the program does not depend on the system's font configuration.
struct Substitute {
    const char* face;
    const char* family;  // family name inside the files
    QFont::Weight weight;  // weight of the plain style; bold asks for Bold
    const char* files[4];
};

// "Arial Black" stands in for the heavy face of the header title and the glyph
// buttons. Arial Black's own advance widths give: ">" x 22 at 20 px = 286 (the
// next button's box), "<" at 20 px = 13, "?" at 17 px = 10, "TAVARIN" and
// "VELORAN" at 21 px = 104 and 111. Debian's heavy sans faces measured:
//                        >x22   <   ?  TAVARIN VELORAN  mean error
//   Inter Display Black   286  13  10     96      99      3.7 %
//   Inter Black           308  14  10    100     105      4.9 %
//   Liberation Sans Bold  264  12  10     93     102      6.8 %
//   Lato Black            264  12   8     95     100     10.8 %
//   Open Sans ExtraBold   242  11   9     96     103     11.1 %
//   DejaVu Sans Bold      374  17  10    104     111     12.3 %
//   Roboto Black          220  11   9     91      96     14.9 %
// Inter Display Black fits the glyph rows exactly, which is where a wrong width
// breaks a layout (the arrow row ends at the page edge); its titles run a few
// pixels short, into free space.
constexpr Substitute substitutes[] = {
    {"Arial", "Liberation Sans", QFont::Normal,
     {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf"}},
    {"MS Sans Serif", "Liberation Sans", QFont::Normal, {}},
    {"Times New Roman", "Liberation Serif", QFont::Normal,
     {"LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf", "LiberationSerif-Italic.ttf", "LiberationSerif-BoldItalic.ttf"}},
    {"Arial Black", "Inter Display", QFont::Black, {"InterDisplay-Black.otf"}},
};

const Substitute& substituteFor(const QString& faceName)
{
    for (const Substitute& s : substitutes)
        if (faceName.compare(QLatin1String(s.face), Qt::CaseInsensitive) == 0)
            return s;
    return substitutes[0];
}

} // namespace

QString fontDirectory()
{
    return resourceFolder() + QStringLiteral("/fonts");
}

QList<BundledFile> bundledFiles()
{
    QList<BundledFile> files;
    for (const Substitute& s : substitutes)
        for (const char* file : s.files)
            if (file)
                files.append({QLatin1String(file), QLatin1String(s.family)});
    return files;
}

void useBundledFonts()
{
    const QByteArray file = QFile::encodeName(fontDirectory() + QStringLiteral("/fonts.conf"));
    qputenv("FONTCONFIG_FILE", file);
    // Fontconfig's own start-up also reads every rule file the system offers,
    // only to describe them: most of its start-up time. A configuration made
    // from our file alone, current before Qt asks for one, spares that.
    // The font files are added one by one rather than as a folder: a folder
    // would be scanned into a cache file, and the program writes no files.
    FcConfig* config = FcConfigCreate();
    if (!config)
        return;
    if (FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(file.constData()), FcTrue)) {
        for (const BundledFile& font : bundledFiles()) {
            const QByteArray path = QFile::encodeName(fontDirectory() + QLatin1Char('/') + font.fileName);
            FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.constData()));
        }
        FcConfigSetCurrent(config);
    }
    FcConfigDestroy(config);  // the current configuration keeps its own reference
}

bool load(QStringList* problems)
{
    static const QStringList found = [] {
        QStringList list;
        for (const BundledFile& file : bundledFiles())
            if (!QFile::exists(fontDirectory() + QLatin1Char('/') + file.fileName))
                list.append(file.fileName + QStringLiteral(": missing from ") + fontDirectory());
        const QStringList families = QFontDatabase::families();
        for (const Substitute& s : substitutes)
            if (!families.contains(QLatin1String(s.family)))
                list.append(QLatin1String(s.family) + QStringLiteral(": not among the fonts in use"));
        list.removeDuplicates();
        return list;
    }();
    if (problems)
        problems->append(found);
    return found.isEmpty();
}

QString substituteFamily(const QString& faceName)
{
    return QLatin1String(substituteFor(faceName).family);
}

QFont toQFont(const FontSpec& spec)
{
    const Substitute& substitute = substituteFor(spec.name);
    QFont font(QLatin1String(substitute.family));
    font.setPixelSize(std::max(1, std::abs(spec.height)));
    // The heavy face has one weight only; asking it for bold must not embolden it.
    font.setWeight(spec.bold ? std::max(substitute.weight, QFont::Bold) : substitute.weight);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    // Text is set glyph after glyph at the font's own advances, without
    // kerning or ligatures, the way the pages were designed to be drawn;
    // that also spares Latin text the shaping engine.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping));
    return font;
}

LineMetrics lineMetrics(const FontSpec& spec)
{
    const int pixels = std::max(1, std::abs(spec.height));
    if (spec.name.compare(QLatin1String("Arial Black"), Qt::CaseInsensitive) == 0) {
        // Arial Black ascends 1.10 em and its lines are 1.41 em high; the
        // substitute is shorter, and would draw the header title and the glyph
        // buttons 2 to 3 pixels too high.
        return {qRound(pixels * 1.1006), qRound(pixels * 1.4102)};
    }
    const QFontMetrics metrics(toQFont(spec));
    return {metrics.ascent(), metrics.height()};
}

} // namespace veloran::fonts
