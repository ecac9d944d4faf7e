#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>

namespace veloran {

enum class JpegColors { gray, rgb, yCbCr, cmyk, yccK, other };

struct JpegHeader {
    QSize size;
    JpegColors colors = JpegColors::other;
};

// Parses the markers up to the first scan. Throws UserError "JPEG error #%d"
// with the decoder's own message code when they are damaged, and with the
// decoder's "image too big" code for more than maximumPixelCount pixels, a
// picture no file of this program can hold and nothing should try to decode.
JpegHeader readJpegHeader(QByteArrayView bytes);

// Decodes the whole file at full size to opaque 32-bit pixels at the decoder's best
// quality; gray, CMYK and YCCK files are converted. Never throws. Data cut
// short is padded by the decoder and the picture comes out whole; an error in
// the middle keeps the rows decoded before it (the image is that much
// shorter); nothing decodable, or a header over the pixel budget, gives a
// null image.
QImage decodeJpeg(QByteArrayView bytes);

} // namespace veloran
