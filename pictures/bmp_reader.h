#pragma once

#include <QByteArrayView>
#include <QImage>

namespace veloran {

// Decodes a Windows bitmap file held in memory to an opaque 32-bit image.
// Reads core, info, V4 and V5 headers; 1, 4, 8, 16, 24 and 32 bits per pixel;
// bit-field masks; RLE8 and RLE4; rows stored either way up. Empty input gives
// a null image. Throws UserError with "Bitmap image is not valid" for a wrong
// signature or an impossible header (including more than maximumPixelCount
// pixels), and "Stream read error" when the file ends before the headers or
// the pixel data they announce.
QImage readBmp(QByteArrayView bytes);

} // namespace veloran
