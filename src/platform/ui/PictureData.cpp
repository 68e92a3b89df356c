#include "platform/ui/PictureData.h"

#include <QImageReader>

#include <csetjmp>

#include <jpeglib.h>

namespace Ui {

namespace {

#ifdef JCS_EXTENSIONS

// A decoder error ends the decoding step at once: the step returns false. Its warnings
// (a damaged picture that can still be shown) are not printed.
struct Decoder {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf exit{};

    Decoder()
    {
        info.err = jpeg_std_error(&errors);
        info.client_data = this;
        errors.error_exit
            = [](j_common_ptr decoder) { std::longjmp(static_cast<Decoder *>(decoder->client_data)->exit, 1); };
        errors.emit_message = [](j_common_ptr, int) {};
    }
    ~Decoder() { jpeg_destroy_decompress(&info); }
    Decoder(const Decoder &) = delete;
    Decoder &operator=(const Decoder &) = delete;
};

// The steps that may end in a jump keep no object with a destructor in their frame.
bool readHeader(Decoder &d, const unsigned char *bytes, unsigned long size)
{
    if (setjmp(d.exit))
        return false;
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, bytes, size);
    jpeg_read_header(&d.info, TRUE);
    return true;
}

bool startColour(Decoder &d)
{
    if (setjmp(d.exit))
        return false;
    d.info.out_color_space = JCS_EXT_BGRX; // the bytes of an RGB32 pixel in memory
    jpeg_start_decompress(&d.info);
    return true;
}

bool readRows(Decoder &d, unsigned char *bits, qsizetype bytesPerLine)
{
    if (setjmp(d.exit))
        return false;
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = bits + qsizetype(d.info.output_scanline) * bytesPerLine;
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

bool isJpeg(const QByteArray &bytes)
{
    return bytes.size() > 3 && uchar(bytes.at(0)) == 0xFF && uchar(bytes.at(1)) == 0xD8 && uchar(bytes.at(2)) == 0xFF;
}

// A colour JPEG into an RGB32 image; null when the image reader should decode it (not
// three colour components, more pixels than its allocation limit, or an error).
QImage decodeColourJpeg(const QByteArray &bytes)
{
    Decoder d;
    if (!readHeader(
            d, reinterpret_cast<const unsigned char *>(bytes.constData()), static_cast<unsigned long>(bytes.size())))
        return QImage();
    const bool colour
        = d.info.num_components == 3 && (d.info.jpeg_color_space == JCS_YCbCr || d.info.jpeg_color_space == JCS_RGB);
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    const qint64 size = qint64(d.info.image_width) * d.info.image_height * 4;
    if (!colour || (limit > 0 && size > limit) || !startColour(d))
        return QImage();
    QImage image(int(d.info.output_width), int(d.info.output_height), QImage::Format_RGB32);
    if (image.isNull() || !readRows(d, image.bits(), image.bytesPerLine()))
        return QImage();
    // The resolution, as the image reader takes it from the picture's header.
    if (d.info.density_unit == 1) {
        image.setDotsPerMeterX(int(100.0 * d.info.X_density / 2.54));
        image.setDotsPerMeterY(int(100.0 * d.info.Y_density / 2.54));
    } else if (d.info.density_unit == 2) {
        image.setDotsPerMeterX(int(100.0 * d.info.X_density));
        image.setDotsPerMeterY(int(100.0 * d.info.Y_density));
    }
    return image;
}

#endif

} // namespace

QImage pictureFromData(const QByteArray &bytes)
{
#ifdef JCS_EXTENSIONS
    if (isJpeg(bytes)) {
        QImage image = decodeColourJpeg(bytes);
        if (!image.isNull())
            return image;
    }
#endif
    return QImage::fromData(bytes);
}

} // namespace Ui
