#pragma once

// Deflate in its fixed codes (RFC 1951), as the PNG coder writes it: the codes of literals,
// copy lengths and distances, and the bits packed as deflate reads them.

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace fixed_deflate {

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

inline std::uint32_t Reversed(std::uint32_t code, int length) {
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

inline const TFixedCodes& FixedCodes() {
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

    // The bits written since the writer began.
    std::size_t Bits() const { return (size_ - start_) * 8 + static_cast<std::size_t>(count_); }

    // The first `bits` bits of another writer's bytes, as though written here one by one.
    void Append(const TBytes& bytes, std::size_t bits) {
        std::size_t at = 0;
        for (; bits >= 32; bits -= 32, at += 4) {
            std::uint32_t word = 0;
            std::memcpy(&word, bytes.data() + at, 4);
            Put(qFromLittleEndian(word), 32);
        }
        for (; bits > 0; ++at) {
            const int count = static_cast<int>(std::min<std::size_t>(bits, 8));
            Put(bytes[at] & ((1u << count) - 1), count);
            bits -= static_cast<std::size_t>(count);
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
    std::size_t start_ = out_.size();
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

inline TDistance DistanceOf(std::size_t distance) {
    if (distance <= 4) {
        return {Reversed(static_cast<std::uint32_t>(distance - 1), 5), 0, 0};
    }
    const auto offset = static_cast<std::uint32_t>(distance - 1);
    const int top = 31 - __builtin_clz(offset);
    const int extraBits = top - 1;
    const std::uint32_t symbol = 2 * static_cast<std::uint32_t>(top) + ((offset >> extraBits) & 1u);
    return {Reversed(symbol, 5), offset & ((1u << extraBits) - 1), extraBits};
}

}  // namespace fixed_deflate
