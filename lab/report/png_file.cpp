#include "lab/report/png_file.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include "lab/core/output_file.h"

namespace {

// libpng's own handler would print its message; the caller says what failed, once.
void Quiet(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

struct TFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// libpng reports its errors by longjmp: this function holds nothing that needs a destructor
// between setjmp and the end of the writing. False on any failure.
bool WriteRows(std::FILE* file, const QImage& image) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Quiet, nullptr);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()),
                 static_cast<png_uint_32>(image.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    // QImage::Format_RGB32 holds each pixel as 0xffRRGGBB: in memory B, G, R and a filler.
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < image.height(); ++y) {
        png_write_row(png, image.constScanLine(y));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void WritePng(const QImage& image, const std::filesystem::path& file) {
    const QImage rgb = image.format() == QImage::Format_RGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    errno = 0;
    std::unique_ptr<std::FILE, TFileCloser> out(std::fopen(file.c_str(), "wbx"));
    if (!out || !WriteRows(out.get(), rgb) || std::fflush(out.get()) != 0 ||
        std::ferror(out.get()) != 0 || std::fclose(out.release()) != 0) {
        throw EOutputError(file, std::strerror(errno != 0 ? errno : EIO));
    }
}
