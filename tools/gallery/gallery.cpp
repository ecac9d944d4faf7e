// Developer tool: builds every page offscreen and writes each, as the user
// would see it, to gallery/formNNN.png (or to the folder given as first
// argument); page numbers after the folder write only those pages.
#include <QApplication>
#include <QDir>

#include "app/program.h"
#include "app/resource_folder.h"
#include "drawing/fonts.h"
#include "drawing/label_layout.h"
#include "pages/catalogue.h"
#include "pictures/errors.h"
#include "shell/page_window.h"
#include "shell/qt_platform.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    veloran::fonts::useBundledFonts();
    QApplication application(argc, argv);
    veloran::fonts::load();
    veloran::useLabelLayout();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    QDir().mkpath(folder);
    QList<int> chosen;
    for (int i = 2; i < argc; ++i)
        chosen.append(QByteArray(argv[i]).toInt());

    // Error boxes would wait for a click; the gallery prints them instead.
    struct GalleryPlatform : veloran::QtPlatform {
        void showError(const QString&, const QString& text) override { qWarning("%s", qPrintable(text)); }
    } platform;
    veloran::Program program(platform, QStringLiteral("Veloran"), veloran::resourceFolder(), veloran::pageCatalogue());
    platform.attach(program);
    program.build();
    for (const auto& page : program.pages()) {
        if (!chosen.isEmpty() && !chosen.contains(page->number()))
            continue;
        const QString file = QStringLiteral("%1/form%2.png").arg(folder).arg(page->number(), 3, 10, QLatin1Char('0'));
        veloran::renderPage(*page).save(file);
    }
    return 0;
}
