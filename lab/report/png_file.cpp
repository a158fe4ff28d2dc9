/*
 * Builds a complete PNG in memory, then writes it to a new file. The pixel rows arrive already
 * compressed and become a single IDAT chunk between the header and the end chunk. A stream too
 * long for one chunk yields no bytes, which ends in the same exception as a failed file operation.
 */
#include "lab/report/png_file.h"

#include <libdeflate.h>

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
#include "lab/report/png_rows.h"

namespace {

using TBytes = std::vector<unsigned char>;

// Most significant byte first, as PNG stores its integers: 258 becomes 0, 0, 1, 2.
void PutBigEndian(TBytes& bytes, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) {
        bytes.push_back(static_cast<unsigned char>(value >> shift));
    }
}

// A chunk: its length, type and data, and the CRC-32 of type and data.
void PutChunk(TBytes& file, std::string_view type, const unsigned char* data, std::size_t length) {
    PutBigEndian(file, static_cast<std::uint32_t>(length));
    // The checksum starts at the type, leaving out the length just written.
    const std::size_t start = file.size();
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), data, data + length);
    const std::uint32_t crc = libdeflate_crc32(0, file.data() + start, file.size() - start);
    PutBigEndian(file, crc);
}

// The whole file, an 8-bit RGB picture without interlacing; empty on a failure.
TBytes PngBytes(const QImage& rgb, int threads) {
    const TBytes pixels = CompressedRows(rgb, threads);
    // PNG limits a chunk's length to 2^31 - 1 bytes.
    if (pixels.size() > std::numeric_limits<std::int32_t>::max()) {
        return {};
    }
    static constexpr std::array<unsigned char, 8> signature = {0x89, 'P',  'N',  'G',
                                                               '\r', '\n', 0x1A, '\n'};
    TBytes file(signature.begin(), signature.end());
    // Room for the 57 bytes around the pixel data: 8 of signature, 13 of header data and 12 of
    // framing for each of three chunks.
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

void WritePng(const QImage& image, const std::filesystem::path& file, int threads) {
    const TBytes bytes = PngBytes(image.format() == QImage::Format_RGB32
                                      ? image
                                      : image.convertToFormat(QImage::Format_RGB32),
                                  threads);
    // Cleared after the encoding, so that a stale value isn't reported as the reason; if it is
    // still 0 on failure, EIO stands in.
    errno = 0;
    std::unique_ptr<std::FILE, TFileCloser> out(std::fopen(file.c_str(), "wbx"));
    // Flushing and closing are checked too, since buffered data may fail only then. release()
    // hands the file to fclose, so the deleter closes it only when an earlier step failed.
    if (bytes.empty() || !out ||
        std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size() ||
        std::fflush(out.get()) != 0 || std::ferror(out.get()) != 0 ||
        std::fclose(out.release()) != 0) {
        throw EOutputError(file, std::strerror(errno != 0 ? errno : EIO));
    }
}
