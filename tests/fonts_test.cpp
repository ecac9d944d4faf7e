#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>

#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <iostream>

#include "drawing/fonts.h"

using namespace veloran;

namespace {

const QString czech = QStringLiteral("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž");

// Every face and style the pages draw with.
const FontSpec facesInUse[] = {
    {.name = QStringLiteral("Arial")},
    {.name = QStringLiteral("Arial"), .bold = true},
    {.name = QStringLiteral("Arial"), .italic = true},
    {.name = QStringLiteral("Arial"), .bold = true, .italic = true},
    {.name = QStringLiteral("Arial"), .underline = true},
    {.name = QStringLiteral("MS Sans Serif"), .height = -11},
    {.name = QStringLiteral("Times New Roman"), .height = -27, .bold = true, .italic = true},
    {.name = QStringLiteral("Arial Black"), .height = -21},
    {.name = QStringLiteral("Arial Black"), .height = -21, .bold = true},
};

QString describe(const FontSpec& spec)
{
    return QStringLiteral("%1 %2%3%4").arg(spec.name).arg(spec.height).arg(spec.bold ? " bold" : "").arg(spec.italic ? " italic" : "");
}

} // namespace

TEST(Fonts, EverySubstituteFileIsBundledAndLoads)
{
    QStringList problems;
    EXPECT_TRUE(fonts::load(&problems)) << problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(fonts::bundledFiles().isEmpty());
    for (const auto& file : fonts::bundledFiles()) {
        const QString path = fonts::fontDirectory() + QLatin1Char('/') + file.fileName;
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        const QRawFont raw(path, 20);
        ASSERT_TRUE(raw.isValid()) << path.toStdString();
        EXPECT_EQ(raw.familyName(), file.family) << path.toStdString();
    }
}

// The program must draw with the bundled files, not with whatever the system
// offers under the same name, and never fall back to another family.
TEST(Fonts, EveryFaceInUseIsDrawnFromABundledFile)
{
    QList<QByteArray> bundledHeads;
    for (const auto& file : fonts::bundledFiles())
        bundledHeads.append(QRawFont(fonts::fontDirectory() + QLatin1Char('/') + file.fileName, 20).fontTable("head"));
    for (const FontSpec& spec : facesInUse) {
        SCOPED_TRACE(describe(spec).toStdString());
        const QFont font = fonts::toQFont(spec);
        EXPECT_EQ(QFontInfo(font).family(), fonts::substituteFamily(spec.name));
        const QRawFont drawn = QRawFont::fromFont(font);
        ASSERT_TRUE(drawn.isValid());
        EXPECT_TRUE(bundledHeads.contains(drawn.fontTable("head")));
        EXPECT_EQ(QFontInfo(font).bold(), spec.bold || spec.name == QLatin1String("Arial Black"));
        EXPECT_EQ(QFontInfo(font).italic(), spec.italic);
    }
}

// The configuration in use is the bundled file alone: none of the system's
// rule files is read at start-up, and the fonts are the bundled ones.
TEST(Fonts, ConfigurationInUseIsReadFromTheBundledFileAlone)
{
    QStringList read;
    FcConfigFileInfoIter it;
    FcConfigFileInfoIterInit(nullptr, &it);
    do {
        FcChar8* name = nullptr;
        FcChar8* description = nullptr;
        FcBool enabled = FcFalse;
        if (FcConfigFileInfoIterGet(nullptr, &it, &name, &description, &enabled)) {
            read.append(QFile::decodeName(reinterpret_cast<const char*>(name)));
            FcStrFree(name);
            FcStrFree(description);
        }
    } while (FcConfigFileInfoIterNext(nullptr, &it));
    EXPECT_EQ(read.join(QLatin1Char('\n')).toStdString(), (fonts::fontDirectory() + QStringLiteral("/fonts.conf")).toStdString());

    // No font folder, which fontconfig would scan into a cache file: the
    // fonts are the bundled files alone, added one by one.
    FcStrList* directories = FcConfigGetFontDirs(nullptr);
    EXPECT_EQ(FcStrListNext(directories), nullptr);
    FcStrListDone(directories);
    const FcFontSet* system = FcConfigGetFonts(nullptr, FcSetSystem);
    EXPECT_EQ(system ? system->nfont : 0, 0);
    QStringList files;
    if (const FcFontSet* set = FcConfigGetFonts(nullptr, FcSetApplication))
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                files.append(QFile::decodeName(reinterpret_cast<const char*>(file)));
        }
    QStringList bundled;
    for (const fonts::BundledFile& file : fonts::bundledFiles())
        bundled.append(fonts::fontDirectory() + QLatin1Char('/') + file.fileName);
    files.sort();
    bundled.sort();
    EXPECT_EQ(files.join(QLatin1Char('\n')).toStdString(), bundled.join(QLatin1Char('\n')).toStdString());
}

TEST(Fonts, EveryCzechLetterHasAGlyphInEveryFace)
{
    for (const FontSpec& spec : facesInUse) {
        const QRawFont raw = QRawFont::fromFont(fonts::toQFont(spec));
        const QFontMetrics metrics(fonts::toQFont(spec));
        for (const QChar letter : czech) {
            EXPECT_TRUE(raw.supportsCharacter(letter)) << describe(spec).toStdString() << ": " << QString(letter).toStdString();
            EXPECT_TRUE(metrics.inFontUcs4(letter.unicode())) << describe(spec).toStdString() << ": " << QString(letter).toStdString();
        }
    }
}

// The heavy face was chosen by these rows: Arial Black's own widths, and how
// far the substitute may stray from them. The glyph rows sit in fixed boxes,
// so they must fit; the titles only run into free space.
TEST(Fonts, HeavyFaceFitsTheWidthsItWasChosenBy)
{
    const struct {
        QString text;
        int height;
        int arialBlack;
        int tolerance;
    } rows[] = {
        {QString(22, QLatin1Char('>')), -20, 286, 3},
        {QStringLiteral("<"), -20, 13, 1},
        {QStringLiteral("?"), -17, 10, 1},
        {QStringLiteral("TAVARIN"), -21, 104, 10},
        {QStringLiteral("VELORAN"), -21, 111, 13},
    };
    for (const auto& row : rows) {
        const QFontMetrics metrics(fonts::toQFont({.name = QStringLiteral("Arial Black"), .height = row.height}));
        const int width = metrics.horizontalAdvance(row.text);
        std::cout << "  \"" << row.text.toStdString() << "\" at " << -row.height << " px: " << width
                  << " (Arial Black " << row.arialBlack << ")\n";
        EXPECT_NEAR(width, row.arialBlack, row.tolerance) << row.text.toStdString();
    }
}

TEST(Fonts, UnknownFaceNamesFallBackToTheBodyFace)
{
    EXPECT_EQ(fonts::substituteFamily(QStringLiteral("arial black")), QStringLiteral("Inter Display"));
    EXPECT_EQ(fonts::substituteFamily(QStringLiteral("Wingdings")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(fonts::toQFont({.height = 0}).pixelSize(), 1);
}
