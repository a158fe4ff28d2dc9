#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// The deflated bytes of a part of a zip file, kept in memory up to a limit and beyond it in a
// file of their own in a given folder, which has no name from the moment it is made (nothing is
// left behind, whatever happens). Every failure throws EOutputError naming shownAs.
class TPartBytes {
  public:
    TPartBytes(std::filesystem::path folder, std::size_t inMemory, std::filesystem::path shownAs);
    ~TPartBytes();
    TPartBytes(const TPartBytes&) = delete;
    TPartBytes& operator=(const TPartBytes&) = delete;

    void Add(const unsigned char* data, std::size_t size);
    // Empty again (its memory kept for more).
    void Clear();
    std::uint64_t Size() const { return size_; }
    // Hands every byte over in order, in pieces.
    void Read(const std::function<void(const unsigned char*, std::size_t)>& piece) const;

  private:
    void Spill();
    void Write(const unsigned char* data, std::size_t size);

    std::filesystem::path folder_, shownAs_;
    std::size_t inMemory_;
    std::vector<unsigned char> memory_;
    int file_ = -1;
    std::uint64_t size_ = 0;
};

// A part as a zip entry holds it: raw deflate of its text, the CRC-32 and length of the text.
// Text is added as it is made; Finish ends the stream with its last block. Flush instead ends
// it on a byte boundary without one, so that another part's stream may follow as the rest of
// the same entry (the CRC-32s then combined with CombinedCrc). Level 1 of zlib: fast, and a
// text of the same bytes always deflates to the same bytes.
class TDeflater {
  public:
    explicit TDeflater(TPartBytes* out);
    ~TDeflater();
    TDeflater(const TDeflater&) = delete;
    TDeflater& operator=(const TDeflater&) = delete;

    void Add(std::string_view text);
    void Finish();
    void Flush();
    // The same stream anew into another part, without making another (which costs more than
    // deflating a small part).
    void Restart(TPartBytes* out);
    std::uint32_t Crc() const { return crc_; }
    std::uint64_t TextSize() const { return size_; }

  private:
    void Deflate(std::string_view text, int flush);

    struct TStream;
    std::unique_ptr<TStream> stream_;
    TPartBytes* out_;
    std::vector<unsigned char> buffer_;
    std::uint32_t crc_ = 0;
    std::uint64_t size_ = 0;
};

// A text deflated whole at once, which libdeflate does some times faster than zlib's stream
// (a raw deflate stream ended by its last block, the same bytes for the same text).
class TWholeDeflater {
  public:
    TWholeDeflater();
    ~TWholeDeflater();
    TWholeDeflater(const TWholeDeflater&) = delete;
    TWholeDeflater& operator=(const TWholeDeflater&) = delete;

    // Adds the deflated text to out; gives the text's CRC-32.
    std::uint32_t Deflate(std::string_view text, TPartBytes& out);

  private:
    struct libdeflate_compressor* compressor_;
    std::vector<unsigned char> buffer_;
};

// The CRC-32 of a text followed by another of length secondSize.
std::uint32_t CombinedCrc(std::uint32_t first, std::uint32_t second, std::uint64_t secondSize);
