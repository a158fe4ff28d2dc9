#pragma once

#include <cstdio>
#include <filesystem>
#include <vector>

#include "lab/core/records.h"

// A sorted piece of a setting's visit counts on disk, written when they outgrow the memory
// the study allows them: each entry as the distance of its key from the one before (the
// first from 0) and its count, both as LEB128 varints, some 6 bytes for an entry of 16.

// Writes a piece; every failure throws EOutputError naming the file.
class TPieceWriter {
  public:
    explicit TPieceWriter(std::filesystem::path path);
    ~TPieceWriter();
    TPieceWriter(const TPieceWriter&) = delete;
    TPieceWriter& operator=(const TPieceWriter&) = delete;

    // Keys strictly ascending.
    void Add(const TKeyCount& entry);
    void Close();

  private:
    void Flush();
    [[noreturn]] void Fail() const;

    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    std::vector<unsigned char> buffer_;
    TSelectionBits last_ = 0;
};

// Reads a piece back in order; a file that cannot be read or ends inside an entry throws
// EOutputError naming it.
class TPieceReader {
  public:
    explicit TPieceReader(std::filesystem::path path);
    ~TPieceReader();
    TPieceReader(const TPieceReader&) = delete;
    TPieceReader& operator=(const TPieceReader&) = delete;

    // The next entry; false at the end.
    bool Next(TKeyCount& entry);

  private:
    bool Fill();
    std::uint64_t Varint();
    [[noreturn]] void Fail(const char* why) const;

    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    std::vector<unsigned char> buffer_;
    std::size_t at_ = 0, end_ = 0;
    TSelectionBits last_ = 0;
};
