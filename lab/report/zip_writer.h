#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "lab/report/deflated_part.h"

// A zip file of deflated entries written one after the other, then its central directory.
// Sizes and offsets from zip64From on (by default those that do not fit the format's 32 bits)
// go into the zip64 fields, so a part may pass 4 GiB. Every entry is dated 1980-01-01 00:00,
// the format's earliest time, so that the bytes depend on the contents alone. Writes a new
// file only; every failure throws EOutputError naming shownAs, and a file not closed is
// removed.
class TZipWriter {
  public:
    static constexpr std::uint64_t Zip64Needed = 0xFFFFFFFF;

    TZipWriter(std::filesystem::path file, std::filesystem::path shownAs,
               std::uint64_t zip64From = Zip64Needed);
    ~TZipWriter();
    TZipWriter(const TZipWriter&) = delete;
    TZipWriter& operator=(const TZipWriter&) = delete;

    // An entry whose deflated data are the pieces one after the other; crc and size: of the
    // data before they were deflated.
    void Add(const std::string& name, std::uint32_t crc, std::uint64_t size,
             const std::vector<const TPartBytes*>& pieces);
    void Close();

  private:
    struct TEntry {
        std::string Name;
        std::uint32_t Crc = 0;
        std::uint64_t Size = 0, Deflated = 0, Offset = 0;
    };
    void Put(const void* data, std::size_t size);
    void Put(const std::string& bytes) { Put(bytes.data(), bytes.size()); }
    [[noreturn]] void Fail() const;

    std::filesystem::path file_, shownAs_;
    std::uint64_t zip64From_;
    std::FILE* out_ = nullptr;
    std::uint64_t written_ = 0;
    std::vector<TEntry> entries_;
};
