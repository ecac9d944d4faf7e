#pragma once

#include <QImage>
#include <QString>

namespace veloran::art {

// Baseline JPEG through libjpeg, so the files do not depend on Qt's image plugins.
bool writeJpeg(const QImage& image, const QString& path, int quality, QString* error);

// Uncompressed 24-bit Windows bitmap: file header, 40-byte info header, bottom-up
// rows padded to four bytes.
bool writeBmp(const QImage& image, const QString& path, QString* error);

} // namespace veloran::art
