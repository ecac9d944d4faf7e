#pragma once

#include <QByteArray>
#include <QString>

class QFile;

#include <memory>

#include "pictures/picture.h"

namespace veloran {

// Loads one picture file the way an image's LoadFromFile does: the format is
// chosen by the extension of `writtenPath` ("data\\uvod001.jpg"), the bytes are
// read from `fileSystemPath`, and every failure throws UserError with the
// message the user sees ("Cannot open file data\\uvod001.jpg", "JPEG error #%d",
// "Bitmap image is not valid", "Stream read error",
// "Unknown picture file extension (.%s)"). An empty file gives an empty picture.
std::shared_ptr<const Picture> loadPictureFile(const QString& writtenPath, const QString& fileSystemPath);

// The bytes from the file's position to its end; throws UserError
// "Stream read error" when reading fails.
QByteArray readFromFile(QFile& file);

// Reads the bytes of the next picture file still held open since it was
// loaded, and closes it. Returns false once none is left. Called while the
// program waits for the user, one file at a time, so that start-up itself
// reads only the headers.
bool readAheadPictureFile();

} // namespace veloran
