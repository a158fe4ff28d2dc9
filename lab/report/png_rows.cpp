#include "lab/report/png_rows.h"

#include <libdeflate.h>
#include <zlib.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <numeric>

#include "lab/report/fixed_deflate.h"
#include "lab/report/workers.h"

namespace {

using namespace fixed_deflate;

// Pixels from `from` on (at most `most`) equal to those of `other` at the same places, four at
// a time on x86-64 (SSE2).
int SamePixels(const QRgb* from, const QRgb* other, int most) {
    int same = 0;
#if defined(__x86_64__)
    for (; same + 4 <= most; same += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + same));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(other + same));
        const int equal = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, b)));
        if (equal != 0xF) {
            return same + __builtin_ctz(static_cast<unsigned>(~equal));
        }
    }
#endif
    while (same < most && from[same] == other[same]) {
        ++same;
    }
    return same;
}

// Pixels from `from` on (at most `most`) of the colour `pixel`, four at a time on x86-64
// (SSE2).
int RunOf(const QRgb* from, QRgb pixel, int most) {
    int same = 0;
#if defined(__x86_64__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
    for (; same + 4 <= most; same += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + same));
        const int equal = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, four)));
        if (equal != 0xF) {
            return same + __builtin_ctz(static_cast<unsigned>(~equal));
        }
    }
#endif
    while (same < most && from[same] == pixel) {
        ++same;
    }
    return same;
}

// A row's pixels as the file's R, G, B bytes, and up to four bytes more that the caller lets be
// overwritten.
void RowBytesPlain(const QRgb* pixels, int width, unsigned char* out) {
    for (int x = 0; x < width; ++x) {
        const QRgb pixel = pixels[x];
        const std::uint32_t rgb = qToLittleEndian(
            static_cast<std::uint32_t>(qRed(pixel) | qGreen(pixel) << 8 | qBlue(pixel) << 16));
        std::memcpy(out + 3 * x, &rgb, 4);
    }
}

#if defined(__x86_64__)
// The same, four pixels at a time by SSSE3's byte shuffle: in memory a pixel is B, G, R, A.
__attribute__((target("ssse3"))) void RowBytesSsse3(const QRgb* pixels, int width,
                                                    unsigned char* out) {
    const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 3 * x), _mm_shuffle_epi8(four, order));
    }
    RowBytesPlain(pixels + x, width - x, out + 3 * x);
}
#endif

using TRowBytes = void (*)(const QRgb*, int, unsigned char*);

TRowBytes RowBytes() {
#if defined(__x86_64__)
    if (__builtin_cpu_supports("ssse3")) {
        return RowBytesSsse3;
    }
#endif
    return RowBytesPlain;
}

// The running Adler-32 of the rows as the file holds them, a row at a time, each written out
// as the file's bytes for it (the last row's kept, as it often comes again).
class TRowChecksum {
  public:
    explicit TRowChecksum(int width)
        : width_(width),
          bytes_(1 + 3 * static_cast<std::size_t>(width) + 16),
          rowBytes_(RowBytes()) {}

    // A row; `sameAsLast` when its pixels are those of the row before.
    void Row(const QRgb* pixels, bool sameAsLast) {
        if (!sameAsLast) {
            rowBytes_(pixels, width_, bytes_.data() + 1);
        }
        adler_ = libdeflate_adler32(adler_, bytes_.data(), bytes_.size() - 16);
    }

    std::uint32_t Value() const { return adler_; }

  private:
    int width_;
    TBytes bytes_;  // the filter byte (none), the pixels' bytes and room to spare
    TRowBytes rowBytes_;
    std::uint32_t adler_ = 1;
};

class TRowCoder {
  public:
    TRowCoder(TBytes& out, int width)
        : bits_(out),
          codes_(FixedCodes()),
          width_(width),
          aboveInReach_(1 + 3 * static_cast<std::size_t>(width) <= FarthestCopy),
          above_(DistanceOf(aboveInReach_ ? 1 + 3 * static_cast<std::size_t>(width) : 1)),
          left_(DistanceOf(3)) {}

    // The stream's one block: the last, of fixed codes.
    void Begin() {
        bits_.Put(1, 1);
        bits_.Put(1, 2);
    }

    // One row, given the row before it (null for the first). A run of pixels as those above
    // is a copy of the row above; a run of the last pixel's colour, a copy of the last pixel.
    void Row(const QRgb* pixels, const QRgb* before) {
        if (!aboveInReach_) {
            before = nullptr;
        }
        int x = 0;
        // The filter byte, with the pixels after it when they are those above.
        const int first =
            before != nullptr ? SamePixels(pixels, before, std::min(MostPixels - 1, width_)) : 0;
        if (first > 0) {
            Copy(1 + 3 * static_cast<std::size_t>(first), above_);
            x = first;
        } else {
            Put(codes_.Symbol[0]);
        }
        while (x < width_) {
            const int most = std::min(MostPixels, width_ - x);
            const int left = x > 0 ? RunOf(pixels + x, pixels[x - 1], most) : 0;
            const int up =
                before != nullptr && left < most ? SamePixels(pixels + x, before + x, most) : 0;
            // The longer copy; of two as long, the last pixel's, whose distance takes fewer bits.
            if (left > 0 && left >= up) {
                Copy(3 * static_cast<std::size_t>(left), left_);
                x += left;
            } else if (up > 0) {
                Copy(3 * static_cast<std::size_t>(up), above_);
                x += up;
            } else {
                PutPixel(pixels[x]);
                ++x;
            }
        }
    }

    void End() { Put(codes_.Symbol[EndOfBlock]); }

    // Another coder's rows, which follow these.
    void Append(const TBytes& bytes, std::size_t bits) { bits_.Append(bytes, bits); }

    std::size_t Bits() const { return bits_.Bits(); }
    void Finish() { bits_.Finish(); }

  private:
    // The pixels of the longest copy (258 bytes: 86 pixels).
    static constexpr int MostPixels = static_cast<int>(LongestCopy / 3);

    void Put(const TCode& code) { bits_.Put(code.Bits, code.Length); }

    // A pixel's three bytes as literals, put at once (27 bits at most).
    void PutPixel(QRgb pixel) {
        const TCode& red = codes_.Symbol[static_cast<std::size_t>(qRed(pixel))];
        const TCode& green = codes_.Symbol[static_cast<std::size_t>(qGreen(pixel))];
        const TCode& blue = codes_.Symbol[static_cast<std::size_t>(qBlue(pixel))];
        bits_.Put(red.Bits | green.Bits << red.Length | blue.Bits << (red.Length + green.Length),
                  red.Length + green.Length + blue.Length);
    }

    // A copy's length and distance, each with its extra bits, put at once (31 bits at most).
    void Copy(std::size_t length, const TDistance& distance) {
        const TCode& symbol = codes_.Symbol[codes_.LengthSymbol[length]];
        std::uint32_t bits = symbol.Bits;
        int count = symbol.Length;
        bits |= static_cast<std::uint32_t>(codes_.LengthExtra[length]) << count;
        count += codes_.LengthExtraBits[length];
        bits |= distance.Code << count;
        count += 5;
        bits |= distance.Extra << count;
        count += distance.ExtraBits;
        bits_.Put(bits, count);
    }

    TBitWriter bits_;
    const TFixedCodes& codes_;
    int width_;
    bool aboveInReach_;
    TDistance above_, left_;
};

// Rows [top, bottom) coded on their own, each row with the one above it (in the picture) in
// reach as it is in the whole stream, so that the parts' bits one after the other are the
// bits of the whole; the first part begins the block and the last ends it.
struct TCodedRows {
    TBytes Bytes;
    std::size_t Bits = 0;
    std::uint32_t Adler = 1;  // of the rows as the file holds them
    std::size_t Length = 0;   // their bytes in the file
};

TCodedRows CodedRows(const QImage& rgb32, int top, int bottom) {
    const int width = rgb32.width();
    TCodedRows part;
    part.Bytes.reserve((1 + 3 * static_cast<std::size_t>(width)) *
                           static_cast<std::size_t>(bottom - top) / 16 +
                       64);
    TRowCoder coder(part.Bytes, width);
    if (top == 0) {
        coder.Begin();
    }
    TRowChecksum checksum(width);
    const auto pixelBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    const QRgb* before =
        top > 0 ? reinterpret_cast<const QRgb*>(rgb32.constScanLine(top - 1)) : nullptr;
    bool checked = false;  // the checksum's row is the one before
    for (int y = top; y < bottom; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(rgb32.constScanLine(y));
        coder.Row(pixels, before);
        checksum.Row(pixels, checked && std::memcmp(pixels, before, pixelBytes) == 0);
        before = pixels;
        checked = true;
    }
    if (bottom == rgb32.height()) {
        coder.End();
    }
    part.Bits = coder.Bits();
    coder.Finish();
    part.Adler = checksum.Value();
    part.Length =
        (1 + 3 * static_cast<std::size_t>(width)) * static_cast<std::size_t>(bottom - top);
    return part;
}

}  // namespace

std::vector<unsigned char> CompressedRows(const QImage& rgb32, int threads) {
    // Parts of at least so many rows, as many as threads: the same bytes on any number.
    constexpr int FewestRows = 32;
    const int height = rgb32.height();
    const int parts = std::clamp(std::min(threads, height / FewestRows), 1, std::max(height, 1));
    std::vector<TCodedRows> coded(static_cast<std::size_t>(parts));
    {
        TWorkers workers(parts);
        for (int part = 0; part < parts; ++part) {
            workers.Run([&rgb32, &coded, part, parts, height] {
                coded[static_cast<std::size_t>(part)] =
                    CodedRows(rgb32, height * part / parts, height * (part + 1) / parts);
            });
        }
        workers.Wait();
    }
    TBytes out;
    if (parts == 1) {
        out = std::move(coded.front().Bytes);
        out.insert(out.begin(), {0x78, 0x01});
    } else {
        out.reserve(2 +
                    std::accumulate(coded.begin(), coded.end(), std::size_t{0},
                                    [](std::size_t bytes, const TCodedRows& part) {
                                        return bytes + part.Bytes.size();
                                    }) +
                    8);
        out = {0x78, 0x01};
        TRowCoder joined(out, rgb32.width());
        for (const TCodedRows& part : coded) {
            joined.Append(part.Bytes, part.Bits);
        }
        joined.Finish();
    }
    std::uint32_t adler = coded.front().Adler;
    for (std::size_t part = 1; part < coded.size(); ++part) {
        adler = static_cast<std::uint32_t>(
            adler32_combine(adler, coded[part].Adler, static_cast<z_off_t>(coded[part].Length)));
    }
    for (const int shift : {24, 16, 8, 0}) {
        out.push_back(static_cast<unsigned char>(adler >> shift));
    }
    return out;
}
