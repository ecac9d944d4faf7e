#include <QApplication>

#include "app/program.h"
#include "app/resource_folder.h"
#include "drawing/fonts.h"
#include "drawing/label_layout.h"
#include "pages/catalogue.h"
#include "pictures/errors.h"
#include "shell/process_setup.h"
#include "shell/qt_platform.h"

int main(int argc, char** argv)
{
    veloran::prepareProcess();
    QApplication application(argc, argv);
    veloran::fonts::load();
    veloran::useLabelLayout();

    veloran::QtPlatform platform;
    // The data folder is found from the executable's place, so the program
    // works from any working directory and from a desktop menu.
    veloran::Program program(platform, veloran::programTitle(veloran::executableFile()),
                             veloran::resourceFolder(), veloran::pageCatalogue());
    platform.attach(program);
    program.exec();
    return 0;
}
