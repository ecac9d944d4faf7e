// Renders every picture file of the manifest into the data folder.
// Usage: veloran_art_generator <manifest.tsv> <output folder> <font folder>

#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QSet>

#include <cstdio>

#include "card.h"
#include "image_files.h"
#include "manifest.h"
#include "registry.h"

using namespace veloran::art;

namespace {

constexpr int jpegQuality = 90;

// Only prints; the caller still has to return its own failure code.
void fail(const QString& message)
{
    std::fprintf(stderr, "veloran_art_generator: %s\n", qPrintable(message));
}

// Stops at the first font that does not load, for which Qt returns -1. Qt needs the application
// object to exist before fonts are added.
bool loadFonts(const QString& folder)
{
    // By path, so the pictures do not change with the machine's font configuration.
    const char* files[] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf",
                           "LiberationSans-BoldItalic.ttf"};
    for (const char* file : files) {
        if (QFontDatabase::addApplicationFont(folder + QLatin1Char('/') + QLatin1String(file)) < 0) {
            fail(QStringLiteral("cannot load font %1/%2").arg(folder, QLatin1String(file)));
            return false;
        }
    }
    return true;
}

// A null image means failure, with the reason in `error`. The kind "illustration" is looked up by
// file name; other kinds are looked up by kind name and laid out as a card.
QImage render(const PictureEntry& entry, QString* error)
{
    if (entry.kind == QLatin1String("illustration")) {
        const IllustrationFunction draw = findIllustration(entry.fileName);
        if (!draw) {
            *error = QStringLiteral("no illustration is registered for %1").arg(entry.fileName);
            return {};
        }
        QImage image(entry.width, entry.height, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels, so whatever the drawing leaves uncovered would
        // otherwise be garbage.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        draw(painter, image.size());
        return image;
    }
    const Kind* kind = findKind(entry.kind);
    if (!kind) {
        *error = QStringLiteral("%1: unknown drawing kind \"%2\"").arg(entry.fileName, entry.kind);
        return {};
    }
    // renderCard is handed only the main kind, so the foot's name is checked here, where an
    // unknown one can still stop the run with a message.
    if (!entry.footKind.isEmpty() && !findKind(entry.footKind)) {
        *error = QStringLiteral("%1: unknown drawing kind \"%2\" for the foot").arg(entry.fileName, entry.footKind);
        return {};
    }
    return renderCard(entry, *kind);
}

// Anything in the folder that the manifest no longer names would be a picture
// the program never loads; the folder holds exactly the manifest's files.
void removeStrays(QDir& folder, const QSet<QString>& wanted)
{
    // Lists plain files directly in the folder, hidden ones included; subfolders are not listed
    // and stay. Names are compared exactly, so a difference in case makes a file a stray.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        if (!wanted.contains(name))
            folder.remove(name);
}

} // namespace

int main(int argc, char** argv)
{
    // Has to precede the application object, which chooses its platform plugin when constructed.
    // Offscreen lets the generator run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The program name counts as the first argument, hence four for three parameters.
    if (arguments.size() != 4) {
        fail(QStringLiteral("usage: veloran_art_generator <manifest.tsv> <output folder> <font folder>"));
        return 2;
    }
    if (!loadFonts(arguments[3]))
        return 1;

    QString error;
    const QList<PictureEntry> entries = readManifest(arguments[1], &error);
    // An empty list stands for both a failed read and a manifest without entries; the error text
    // tells them apart.
    if (entries.isEmpty()) {
        fail(error.isEmpty() ? QStringLiteral("the manifest lists no pictures") : error);
        return 1;
    }
    QDir folder(arguments[2]);
    if (!folder.mkpath(QStringLiteral("."))) {
        fail(QStringLiteral("cannot create %1").arg(arguments[2]));
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    QSet<QString> wanted;
    for (const PictureEntry& entry : entries) {
        // A repeated name would overwrite the earlier picture, so the run stops before rendering
        // it. Files already written stay.
        if (wanted.contains(entry.fileName)) {
            fail(QStringLiteral("%1 is listed twice").arg(entry.fileName));
            return 1;
        }
        wanted.insert(entry.fileName);
        const QImage image = render(entry, &error);
        if (image.isNull()) {
            fail(error);
            return 1;
        }
        const QString path = folder.filePath(entry.fileName);
        // Stays false for an unsupported suffix, which then shares the failure exit below. The
        // suffix test is case-sensitive, so "A.JPG" is refused.
        bool written = false;
        if (entry.fileName.endsWith(QLatin1String(".jpg")))
            written = writeJpeg(image, path, jpegQuality, &error);
        else if (entry.fileName.endsWith(QLatin1String(".bmp")))
            written = writeBmp(image, path, &error);
        else
            error = QStringLiteral("%1: only .jpg and .bmp files are made").arg(entry.fileName);
        if (!written) {
            fail(error);
            return 1;
        }
    }
    // Reached only when every picture has been written, so a failed run deletes nothing.
    removeStrays(folder, wanted);
    std::printf("Rendered %lld pictures into %s in %lld ms\n", static_cast<long long>(entries.size()),
                qPrintable(folder.absolutePath()), static_cast<long long>(timer.elapsed()));
    return 0;
}
