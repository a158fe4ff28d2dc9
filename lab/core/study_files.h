#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>

// The files of a study folder that merge and the report read, and the most bytes each may
// hold. Only a regular file is read (a link to one is followed): a folder, a named pipe, a
// device or a socket in a file's place is refused at once, without a byte read. The bounds
// follow from the study's plan in meta.json (itself at most MetaBound): a file beyond its
// bound is refused before it is read, never held in memory.

inline constexpr std::uint64_t MetaBound = std::uint64_t{16} << 20;
// instance.json: per table and capacity (up to 2^16 selections of at most 16 items each).
inline constexpr std::uint64_t InstanceBound = std::uint64_t{16} << 20;
// A row of a CSV or JSON Lines file: its numbers, plus eight bytes per byte of the longest
// table name (quoted or escaped), plus one header's worth for the whole file.
inline constexpr std::uint64_t RowBound = 1024;
inline constexpr std::uint64_t RowBoundPerNameByte = 8;
inline constexpr std::uint64_t HeaderBound = std::uint64_t{64} << 10;
// A run's cell for each target, with its key in runs.jsonl.
inline constexpr std::uint64_t RowBoundPerTarget = 64;

class EStudyFileError : public std::exception {
  public:
    enum class EKind {
        NotRegular,  // Path is no regular file (What: "folder", "fifo", "device", "socket")
        TooLarge,    // Path holds Size bytes, more than Bound
        Unreadable,  // Path cannot be looked at (What: the reason)
    };
    EStudyFileError(EKind kind, std::filesystem::path path) : Kind(kind), Path(std::move(path)) {}
    const char* what() const noexcept override { return "study file refused"; }

    EKind Kind;
    std::filesystem::path Path;
    std::string What;
    std::uint64_t Size = 0;
    std::uint64_t Bound = 0;
};

// Throws EStudyFileError unless the file is a regular one of at most bound bytes; a missing
// file passes (its reader says that it is missing).
void CheckInputFile(const std::filesystem::path& file, std::uint64_t bound);

// Checks every file of the folder that merge or the report reads: meta.json first, then the
// others by the bounds its plan gives. A meta.json that holds no plan ends the check (its
// reader refuses it).
void CheckStudyFiles(const std::filesystem::path& folder);

// The shard a study folder holds, by its meta.json: K/N with N > 1, or 0/1 for a whole study
// (and for a folder whose meta.json names none).
struct TFolderShard {
    std::int64_t Index = 0;
    std::int64_t Count = 1;
};
TFolderShard ShardOfFolder(const std::filesystem::path& folder);
