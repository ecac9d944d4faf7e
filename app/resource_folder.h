#pragma once

#include <QString>

namespace veloran {

// The folder that holds data/ and fonts/. In the build folder they sit beside
// the executable; an install puts the executable in <prefix>/bin and them in
// <prefix>/share/veloran. Found from the executable's real path, so it holds
// from any working directory and when the program is started through a symlink.
QString resourceFolder();

// The executable's real path, whatever link started it: the program's title
// is made from its name.
QString executableFile();

// The same for a given executable file (its real path).
QString resourceFolderOf(const QString& executableFile);

// The program's title: the executable's file name up to its first full stop,
// every letter after the first in lower case ("KURS.EXE" gives "Kurs").
QString programTitle(const QString& executableFileName);

} // namespace veloran
