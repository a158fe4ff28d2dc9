#include "lab/report/png_file.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>

#include "lab/core/output_file.h"

namespace {

using TBytes = std::vector<unsigned char>;

// The rows as the file holds them: each a filter byte (none) before its R, G, B bytes.
TBytes Scanlines(const QImage& rgb) {
    const auto width = static_cast<std::size_t>(rgb.width()) * 3;
    TBytes rows((width + 1) * static_cast<std::size_t>(rgb.height()));
    unsigned char* out = rows.data();
    for (int y = 0; y < rgb.height(); ++y) {
        *out++ = 0;
        std::memcpy(out, rgb.constScanLine(y), width);
        out += width;
    }
    return rows;
}

// One zlib stream at libdeflate's second level: faster than zlib's fastest level on these
// pictures (and than libdeflate's first), and smaller. Empty on a failure.
TBytes Compressed(const TBytes& rows) {
    libdeflate_compressor* const compressor = libdeflate_alloc_compressor(2);
    if (compressor == nullptr) {
        return {};
    }
    TBytes out(libdeflate_zlib_compress_bound(compressor, rows.size()));
    out.resize(
        libdeflate_zlib_compress(compressor, rows.data(), rows.size(), out.data(), out.size()));
    libdeflate_free_compressor(compressor);
    return out;
}

void PutBigEndian(TBytes& bytes, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) {
        bytes.push_back(static_cast<unsigned char>(value >> shift));
    }
}

// A chunk: its length, type and data, and the CRC-32 of type and data.
void PutChunk(TBytes& file, std::string_view type, const unsigned char* data, std::size_t length) {
    PutBigEndian(file, static_cast<std::uint32_t>(length));
    const std::size_t start = file.size();
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), data, data + length);
    const auto crc = crc32(0L, file.data() + start, static_cast<uInt>(file.size() - start));
    PutBigEndian(file, static_cast<std::uint32_t>(crc));
}

// The whole file, an 8-bit RGB picture without interlacing; empty on a failure.
TBytes PngBytes(const QImage& rgb) {
    const TBytes rows = Scanlines(rgb);
    const TBytes pixels = Compressed(rows);
    if (pixels.empty() || pixels.size() > std::numeric_limits<std::int32_t>::max()) {
        return {};
    }
    static constexpr std::array<unsigned char, 8> signature = {0x89, 'P',  'N',  'G',
                                                               '\r', '\n', 0x1A, '\n'};
    TBytes file(signature.begin(), signature.end());
    file.reserve(pixels.size() + 64);
    TBytes header;
    PutBigEndian(header, static_cast<std::uint32_t>(rgb.width()));
    PutBigEndian(header, static_cast<std::uint32_t>(rgb.height()));
    // 8 bits per sample, colour type 2 (RGB), deflate, adaptive filtering, no interlacing.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    PutChunk(file, "IHDR", header.data(), header.size());
    PutChunk(file, "IDAT", pixels.data(), pixels.size());
    PutChunk(file, "IEND", nullptr, 0);
    return file;
}

struct TFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

void WritePng(const QImage& image, const std::filesystem::path& file) {
    // Qt's own conversion of whole rows is fast; the file holds R, G, B bytes.
    const TBytes bytes = PngBytes(image.convertToFormat(QImage::Format_RGB888));
    errno = 0;
    std::unique_ptr<std::FILE, TFileCloser> out(std::fopen(file.c_str(), "wbx"));
    if (bytes.empty() || !out ||
        std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size() ||
        std::fflush(out.get()) != 0 || std::ferror(out.get()) != 0 ||
        std::fclose(out.release()) != 0) {
        throw EOutputError(file, std::strerror(errno != 0 ? errno : EIO));
    }
}
