#include <QApplication>

#include "app/errors.h"
#include "app/program.h"
#include "app/process_setup.h"
#include "app/resource_folder.h"
#include "ui/fonts.h"
#include "ui/qt_platform.h"
#include "pages/catalogue.h"

int main(int argc, char** argv)
{
    veloran::prepareProcess();
    QApplication application(argc, argv);
    veloran::fonts::load();

    veloran::QtPlatform platform;
    // The data folder is found from the executable's place, so the program
    // works from any working directory and from a desktop menu.
    veloran::Program program(platform, veloran::programTitle(veloran::executableFile()),
                             veloran::resourceFolder(), veloran::pageCatalogue());
    platform.attach(program);
    program.exec();
    return 0;
}
