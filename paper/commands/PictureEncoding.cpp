#include "PictureEncoding.h"

#include "paper/typesetting/PaperError.h"

#include <QString>
#include <QtGlobal>

#include <png.h>

#include <csetjmp>
#include <cstddef>

namespace paper {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t size)
{
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), size);
}

void noFlush(png_structp) {}

// libpng's writer and its information, given back however it ends.
class PngWriter {
public:
    PngWriter()
        : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr)),
          info_(png_ != nullptr ? png_create_info_struct(png_) : nullptr)
    {
    }
    ~PngWriter() { png_destroy_write_struct(&png_, &info_); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    bool valid() const { return png_ != nullptr && info_ != nullptr; }
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    png_structp png_;
    png_infop info_;
};

// Everything libpng may jump out of, with no object of its own to unwind.
bool encode(const PngWriter& writer, const QImage& picture, std::string& out,
            std::atomic<int>* rows)
{
    png_structp png = writer.png();
    png_infop info = writer.info();
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width()),
                 static_cast<png_uint_32>(picture.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (picture.dotsPerMeterX() > 0 && picture.dotsPerMeterY() > 0)
        png_set_pHYs(png, info, static_cast<png_uint_32>(picture.dotsPerMeterX()),
                     static_cast<png_uint_32>(picture.dotsPerMeterY()), PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, kPictureDeflateLevel);
    png_write_info(png, info);
    // RGB32 keeps each pixel in a 32-bit word, 0xffRRGGBB: its first byte
    // in memory is the blue one on a little-endian machine.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
#else
    png_set_filler(png, 0, PNG_FILLER_BEFORE);
#endif
    for (int y = 0; y < picture.height(); ++y) {
        png_write_row(png, picture.constScanLine(y));
        if (rows != nullptr)
            rows->fetch_add(1, std::memory_order_relaxed);
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

std::string pngOf(const QImage& picture, const QString& name, std::atomic<int>* rows)
{
    const QImage rgb = picture.format() == QImage::Format_RGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    std::string out;
    // A sheet of paper deflates to well under an eighth of its pixels.
    out.reserve(static_cast<std::size_t>(rgb.sizeInBytes()) / 8);
    const PngWriter writer;
    if (!writer.valid() || !encode(writer, rgb, out, rows))
        throw PaperError(QStringLiteral("图片画不出来：%1").arg(name));
    return out;
}

} // namespace paper
