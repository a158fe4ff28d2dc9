#include "lab/report/png_file.h"

#include <QCoreApplication>

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

struct TFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// libpng reports its errors by longjmp: this function holds nothing that needs a destructor
// between setjmp and the end of the writing. False on any failure.
bool WriteRows(std::FILE* file, const QImage& image) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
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
    const std::unique_ptr<std::FILE, TFileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out || !WriteRows(out.get(), rgb) || std::fflush(out.get()) != 0 ||
        std::ferror(out.get()) != 0) {
        throw std::runtime_error(
            QCoreApplication::translate("rucksack-lab", "%1: lässt sich nicht schreiben")
                .arg(QString::fromStdString(file.string()))
                .toStdString());
    }
}
