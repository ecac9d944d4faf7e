#include "pictures/jpeg_decoder.h"

#include <cstdio> // jpeglib.h needs FILE
#include <csetjmp>

#include <jpeglib.h>
#include <jerror.h>

#include "pictures/errors.h"
#include "pictures/raster_picture.h"

namespace veloran {

namespace {

// libjpeg's default error handler ends the process; this one jumps back to
// the call that set `jump`, which then reports the message code.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void jumpOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void ignoreMessage(j_common_ptr) {}

JpegColors colorsOf(J_COLOR_SPACE space)
{
    switch (space) {
    case JCS_GRAYSCALE: return JpegColors::gray;
    case JCS_RGB: return JpegColors::rgb;
    case JCS_YCbCr: return JpegColors::yCbCr;
    case JCS_CMYK: return JpegColors::cmyk;
    case JCS_YCCK: return JpegColors::yccK;
    default: return JpegColors::other;
    }
}

// One decompression. Every libjpeg call happens inside a member function that
// sets the jump point first and holds no object with a destructor, so a
// longjmp never skips one; whatever must survive a failure lives in members.
class Session {
public:
    explicit Session(QByteArrayView bytes) : bytes_(bytes)
    {
        info_.err = jpeg_std_error(&errors_.base);
        errors_.base.error_exit = jumpOnError;
        errors_.base.output_message = ignoreMessage; // warnings of damaged data are not the user's business
    }
    ~Session() { jpeg_destroy_decompress(&info_); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool readHeader()
    {
        if (setjmp(errors_.jump))
            return false;
        jpeg_create_decompress(&info_);
        jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(bytes_.data()), static_cast<unsigned long>(bytes_.size()));
        jpeg_read_header(&info_, TRUE);
        return true;
    }

    // Call after a successful readHeader.
    bool decode()
    {
        if (setjmp(errors_.jump))
            return false;
        cmyk_ = info_.jpeg_color_space == JCS_CMYK || info_.jpeg_color_space == JCS_YCCK;
        // Straight into the layout of 32-bit pixels, so drawing converts nothing.
        info_.out_color_space = cmyk_ ? JCS_CMYK : (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB);
        info_.dct_method = JDCT_ISLOW;
        info_.do_fancy_upsampling = TRUE;
        info_.do_block_smoothing = TRUE;
        info_.scale_num = 1;
        info_.scale_denom = 1;
        jpeg_start_decompress(&info_);
        image_ = QImage(int(info_.output_width), int(info_.output_height), QImage::Format_RGB32);
        if (image_.isNull())
            return false;
        if (cmyk_)
            cmykRow_.resize(qsizetype(info_.output_width) * 4);
        while (info_.output_scanline < info_.output_height) {
            const int y = int(info_.output_scanline);
            JSAMPROW row = cmyk_ ? reinterpret_cast<JSAMPROW>(cmykRow_.data()) : image_.scanLine(y);
            if (jpeg_read_scanlines(&info_, &row, 1) != 1)
                break;
            if (cmyk_)
                convertCmykRow(reinterpret_cast<QRgb*>(image_.scanLine(y)));
            rowsDone_ = y + 1;
        }
        return true;
    }

    int messageCode() const { return errors_.base.msg_code; }
    const jpeg_decompress_struct& info() const { return info_; }
    const QImage& image() const { return image_; }
    int rowsDone() const { return rowsDone_; }

private:
    void convertCmykRow(QRgb* target) const
    {
        // Adobe's writers store the inks inverted, and YCCK always comes from them.
        const bool inverted = info_.saw_Adobe_marker;
        const auto* source = reinterpret_cast<const uchar*>(cmykRow_.constData());
        for (JDIMENSION x = 0; x < info_.output_width; ++x, source += 4) {
            const int black = inverted ? source[3] : 255 - source[3];
            int rgb[3];
            for (int channel = 0; channel < 3; ++channel) {
                const int paper = inverted ? source[channel] : 255 - source[channel];
                rgb[channel] = (paper * black + 127) / 255;
            }
            target[x] = qRgb(rgb[0], rgb[1], rgb[2]);
        }
    }

    QByteArrayView bytes_;
    jpeg_decompress_struct info_{};
    ErrorManager errors_{};
    QImage image_;
    QByteArray cmykRow_;
    bool cmyk_ = false;
    int rowsDone_ = 0;
};

} // namespace

JpegHeader readJpegHeader(QByteArrayView bytes)
{
    Session session(bytes);
    if (!session.readHeader())
        throw UserError(QStringLiteral("JPEG error #%1").arg(session.messageCode()));
    const jpeg_decompress_struct& info = session.info();
    if (exceedsPixelBudget(info.image_width, info.image_height))
        throw UserError(QStringLiteral("JPEG error #%1").arg(int(JERR_IMAGE_TOO_BIG)));
    return {QSize(int(info.image_width), int(info.image_height)), colorsOf(info.jpeg_color_space)};
}

QImage decodeJpeg(QByteArrayView bytes)
{
    Session session(bytes);
    if (!session.readHeader() || exceedsPixelBudget(session.info().image_width, session.info().image_height))
        return {};
    if (session.decode() && session.rowsDone() == session.image().height())
        return session.image();
    if (session.rowsDone() == 0)
        return {};
    return session.image().copy(0, 0, session.image().width(), session.rowsDone());
}

} // namespace veloran
