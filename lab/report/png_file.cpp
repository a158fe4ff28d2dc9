#include "lab/report/png_file.h"

#include <png.h>

#include <algorithm>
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
    // The rows are R, G, B bytes already, as the file holds them: nothing to transform.
    for (int y = 0; y < image.height(); ++y) {
        png_write_row(png, image.constScanLine(y));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void WritePng(const QImage& image, const std::filesystem::path& file) {
    // Qt's own conversion of whole rows is much faster than libpng's pixel by pixel.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    errno = 0;
    std::unique_ptr<std::FILE, TFileCloser> out(std::fopen(file.c_str(), "wbx"));
    if (!out || !WriteRows(out.get(), rgb) || std::fflush(out.get()) != 0 ||
        std::ferror(out.get()) != 0 || std::fclose(out.release()) != 0) {
        throw EOutputError(file, std::strerror(errno != 0 ? errno : EIO));
    }
}

TPngWriters::TPngWriters(int threads) : threads_(std::max(threads, 1)) {}

TPngWriters::~TPngWriters() {
    for (std::future<void>& job : jobs_) {
        if (job.valid()) {
            job.wait();
        }
    }
}

void TPngWriters::Write(QImage image, std::filesystem::path file, std::filesystem::path shown) {
    const auto write = [image = std::move(image), file = std::move(file),
                        shown = std::move(shown)] {
        try {
            WritePng(image, file);
        } catch (const EOutputError& error) {
            throw EOutputError(shown, error.Detail);
        }
    };
    if (threads_ == 1) {
        write();
        return;
    }
    // No more pictures wait in memory than there are threads to write them.
    if (jobs_.size() >= static_cast<std::size_t>(threads_)) {
        jobs_.front().get();
        jobs_.erase(jobs_.begin());
    }
    jobs_.push_back(std::async(std::launch::async, write));
}

void TPngWriters::Wait() {
    std::vector<std::future<void>> jobs = std::move(jobs_);
    jobs_.clear();
    std::exception_ptr failure;
    for (std::future<void>& job : jobs) {
        try {
            job.get();
        } catch (...) {
            if (!failure) {
                failure = std::current_exception();
            }
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}
