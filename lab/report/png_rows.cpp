#include "lab/report/png_rows.h"

#include <libdeflate.h>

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

// Bits written from the lowest, as deflate packs them.
class TBitWriter {
  public:
    explicit TBitWriter(TBytes& out) : out_(out) {}

    void Put(std::uint32_t bits, int count) {
        pending_ |= static_cast<std::uint64_t>(bits) << count_;
        count_ += count;
        if (count_ >= 32) {
            for (int shift = 0; shift < 32; shift += 8) {
                out_.push_back(static_cast<unsigned char>(pending_ >> shift));
            }
            pending_ >>= 32;
            count_ -= 32;
        }
    }

    void Finish() {
        for (; count_ > 0; count_ -= 8) {
            out_.push_back(static_cast<unsigned char>(pending_));
            pending_ >>= 8;
        }
        count_ = 0;
    }

  private:
    TBytes& out_;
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

// How many of the first `most` bytes of a and b are equal, eight at a time.
std::size_t SameBytes(const unsigned char* a, const unsigned char* b, std::size_t most) {
    std::size_t same = 0;
    for (; same + 8 <= most; same += 8) {
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        std::memcpy(&x, a + same, 8);
        std::memcpy(&y, b + same, 8);
        if (x != y) {
            return same + static_cast<std::size_t>(__builtin_ctzll(x ^ y)) / 8;
        }
    }
    while (same < most && a[same] == b[same]) {
        ++same;
    }
    return same;
}

class TRowCoder {
  public:
    TRowCoder(TBytes& out, std::size_t stride)
        : bits_(out),
          codes_(FixedCodes()),
          above_(DistanceOf(std::min(stride, FarthestCopy))),
          left_(DistanceOf(3)),
          aboveInReach_(stride <= FarthestCopy) {
        bits_.Put(1, 1);  // the last block
        bits_.Put(1, 2);  // of fixed codes
    }

    // One row, given the row before it (null for the first).
    void Row(const TBytes& row, const unsigned char* before) {
        const unsigned char* bytes = row.data();
        const std::size_t size = row.size();
        if (!aboveInReach_) {
            before = nullptr;
        }
        for (std::size_t at = 0; at < size;) {
            const std::size_t most = std::min(LongestCopy, size - at);
            const std::size_t up = before != nullptr ? SameBytes(bytes + at, before + at, most) : 0;
            const std::size_t left = at >= 3 ? SameBytes(bytes + at, bytes + at - 3, most) : 0;
            // The longer copy; of two as long, the last pixel's, whose distance takes fewer bits.
            if (left >= ShortestCopy && left >= up) {
                Copy(left, left_);
                at += left;
            } else if (up >= ShortestCopy) {
                Copy(up, above_);
                at += up;
            } else {
                Put(codes_.Symbol[bytes[at]]);
                ++at;
            }
        }
    }

    void Finish() {
        Put(codes_.Symbol[EndOfBlock]);
        bits_.Finish();
    }

  private:
    void Put(const TCode& code) { bits_.Put(code.Bits, code.Length); }

    void Copy(std::size_t length, const TDistance& distance) {
        Put(codes_.Symbol[codes_.LengthSymbol[length]]);
        if (codes_.LengthExtraBits[length] != 0) {
            bits_.Put(codes_.LengthExtra[length], codes_.LengthExtraBits[length]);
        }
        bits_.Put(distance.Code, 5);
        if (distance.ExtraBits != 0) {
            bits_.Put(distance.Extra, distance.ExtraBits);
        }
    }

    TBitWriter bits_;
    const TFixedCodes& codes_;
    TDistance above_, left_;
    bool aboveInReach_;
};

// The row as the file holds it: the filter byte, then R, G, B of each pixel.
void FileRow(const QImage& rgb32, int y, TBytes& row) {
    const auto* pixels = reinterpret_cast<const QRgb*>(rgb32.constScanLine(y));
    unsigned char* out = row.data();
    *out++ = 0;
    const int width = rgb32.width();
    for (int x = 0; x < width; ++x) {
        const QRgb pixel = pixels[x];
        *out++ = static_cast<unsigned char>(qRed(pixel));
        *out++ = static_cast<unsigned char>(qGreen(pixel));
        *out++ = static_cast<unsigned char>(qBlue(pixel));
    }
}

}  // namespace

std::vector<unsigned char> CompressedRows(const QImage& rgb32) {
    const std::size_t stride = 1 + 3 * static_cast<std::size_t>(rgb32.width());
    TBytes out;
    out.reserve(stride * static_cast<std::size_t>(rgb32.height()) / 16 + 64);
    out.push_back(0x78);  // deflate with a window of 32 KiB
    out.push_back(0x01);  // the fastest level, and the header's check
    TRowCoder coder(out, stride);
    TBytes row(stride);
    TBytes before(stride);
    std::uint32_t adler = 1;
    for (int y = 0; y < rgb32.height(); ++y) {
        FileRow(rgb32, y, row);
        coder.Row(row, y > 0 ? before.data() : nullptr);
        adler = libdeflate_adler32(adler, row.data(), row.size());
        row.swap(before);
    }
    coder.Finish();
    for (const int shift : {24, 16, 8, 0}) {
        out.push_back(static_cast<unsigned char>(adler >> shift));
    }
    return out;
}
