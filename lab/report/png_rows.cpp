#include "lab/report/png_rows.h"

#include <QtEndian>

#include <libdeflate.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

using TBytes = std::vector<unsigned char>;

// Deflate's longest copy, its farthest distance and its shortest copy.
constexpr std::size_t LongestCopy = 258;
constexpr std::size_t FarthestCopy = 32768;
constexpr std::size_t ShortestCopy = 3;
constexpr std::uint32_t EndOfBlock = 256;

struct TCode {
    std::uint32_t Bits = 0;  // as written: the first bit of the code lowest
    int Length = 0;
};

std::uint32_t Reversed(std::uint32_t code, int length) {
    std::uint32_t reversed = 0;
    for (int i = 0; i < length; ++i) {
        reversed = (reversed << 1) | (code & 1u);
        code >>= 1;
    }
    return reversed;
}

// Deflate's fixed codes for literals, the end of a block and copy lengths (RFC 1951, 3.2.6),
// and for each copy length its symbol and extra bits.
struct TFixedCodes {
    std::array<TCode, 288> Symbol;
    std::array<std::uint16_t, LongestCopy + 1> LengthSymbol{};
    std::array<std::uint8_t, LongestCopy + 1> LengthExtraBits{};
    std::array<std::uint16_t, LongestCopy + 1> LengthExtra{};

    TFixedCodes() {
        for (std::uint32_t symbol = 0; symbol < Symbol.size(); ++symbol) {
            if (symbol < 144) {
                Symbol[symbol] = {Reversed(0x30 + symbol, 8), 8};
            } else if (symbol < 256) {
                Symbol[symbol] = {Reversed(0x190 + symbol - 144, 9), 9};
            } else if (symbol < 280) {
                Symbol[symbol] = {Reversed(symbol - 256, 7), 7};
            } else {
                Symbol[symbol] = {Reversed(0xC0 + symbol - 280, 8), 8};
            }
        }
        static constexpr std::array<int, 29> base = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                     15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                     67, 83, 99, 115, 131, 163, 195, 227, 258};
        for (std::size_t i = 0; i < base.size(); ++i) {
            // 3 to 10 take no extra bits, then four symbols each for 1, 2, ... 5 extra bits;
            // 258 has a symbol of its own.
            const int extraBits = i < 8 || i == 28 ? 0 : static_cast<int>(i - 4) / 4;
            const int last = i == 28 ? 258 : (i == 27 ? 257 : base[i] + (1 << extraBits) - 1);
            for (int length = base[i]; length <= last; ++length) {
                const auto at = static_cast<std::size_t>(length);
                LengthSymbol[at] = static_cast<std::uint16_t>(257 + i);
                LengthExtraBits[at] = static_cast<std::uint8_t>(extraBits);
                LengthExtra[at] = static_cast<std::uint16_t>(length - base[i]);
            }
        }
    }
};

const TFixedCodes& FixedCodes() {
    static const TFixedCodes codes;
    return codes;
}

// Bits written from the lowest, as deflate packs them, four bytes at a time; up to 32 bits a
// call.
class TBitWriter {
  public:
    explicit TBitWriter(TBytes& out) : out_(out), size_(out.size()) {}

    void Put(std::uint32_t bits, int count) {
        pending_ |= static_cast<std::uint64_t>(bits) << count_;
        count_ += count;
        if (count_ >= 32) {
            if (size_ + 4 > out_.size()) {
                out_.resize(std::max<std::size_t>(64, 2 * out_.size()));
            }
            const std::uint32_t word = qToLittleEndian(static_cast<std::uint32_t>(pending_));
            std::memcpy(out_.data() + size_, &word, 4);
            size_ += 4;
            pending_ >>= 32;
            count_ -= 32;
        }
    }

    void Finish() {
        out_.resize(size_);
        for (; count_ > 0; count_ -= 8) {
            out_.push_back(static_cast<unsigned char>(pending_));
            pending_ >>= 8;
        }
        count_ = 0;
    }

  private:
    TBytes& out_;
    std::size_t size_;  // the bytes written; out_ may be longer
    std::uint64_t pending_ = 0;
    int count_ = 0;
};

// A copy's distance as deflate writes it: the fixed code of its symbol, then its extra bits.
struct TDistance {
    std::uint32_t Code = 0;
    std::uint32_t Extra = 0;
    int ExtraBits = 0;
};

TDistance DistanceOf(std::size_t distance) {
    if (distance <= 4) {
        return {Reversed(static_cast<std::uint32_t>(distance - 1), 5), 0, 0};
    }
    const auto offset = static_cast<std::uint32_t>(distance - 1);
    const int top = 31 - __builtin_clz(offset);
    const int extraBits = top - 1;
    const std::uint32_t symbol = 2 * static_cast<std::uint32_t>(top) + ((offset >> extraBits) & 1u);
    return {Reversed(symbol, 5), offset & ((1u << extraBits) - 1), extraBits};
}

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
          left_(DistanceOf(3)) {
        bits_.Put(1, 1);  // the last block
        bits_.Put(1, 2);  // of fixed codes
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

    void Finish() {
        Put(codes_.Symbol[EndOfBlock]);
        bits_.Finish();
    }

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

}  // namespace

std::vector<unsigned char> CompressedRows(const QImage& rgb32) {
    const int width = rgb32.width();
    const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(width);
    TBytes out;
    out.reserve(rowBytes * static_cast<std::size_t>(rgb32.height()) / 16 + 64);
    out.push_back(0x78);  // deflate with a window of 32 KiB
    out.push_back(0x01);  // the fastest level, and the header's check
    TRowCoder coder(out, width);
    TRowChecksum checksum(width);
    const QRgb* before = nullptr;
    const auto pixelBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    for (int y = 0; y < rgb32.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(rgb32.constScanLine(y));
        coder.Row(pixels, before);
        checksum.Row(pixels, before != nullptr && std::memcmp(pixels, before, pixelBytes) == 0);
        before = pixels;
    }
    coder.Finish();
    const std::uint32_t adler = checksum.Value();
    for (const int shift : {24, 16, 8, 0}) {
        out.push_back(static_cast<unsigned char>(adler >> shift));
    }
    return out;
}
