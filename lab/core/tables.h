#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lab/core/item_list.h"
#include "lab/core/table_file.h"

// A table of a study, named exactly as the user gave it, so that it can be given back.
struct TLabTable {
    std::string Name;  // "default", "random:N", "press:K", "gen:...", "file:PATH[#NAME]"
    // What makes two names the same table: the generator state of random: and press:, the
    // canonical text of gen:, the resolved path (and instance) of file:.
    std::string Key;
    TItemList Items;
    // Draws the window has made before the table stands there (20 per press of
    // "Zufallsbelegung" for press:K), where a replay of the window's run starts.
    std::uint64_t DrawsBefore = 0;
};

// Why a table given on the command line cannot be had.
class ETableError : public std::exception {
  public:
    enum class EKind {
        Unknown,      // not default, random:N, press:K, gen:... or file:PATH
        RandomState,  // random: without a generator state from 0 to 4294967295
        Press,        // press: without a count of presses from 1 to 4294967295
        Generated,    // gen: with the part Fault wrong
        EmptyPath,    // file: without a path
        Missing,      // no file at Path
        Unreadable,   // Path cannot be read (Detail: the system's reason)
        NotRegular,   // Path is a directory, FIFO, device or socket (Detail: which)
        TooLarge,     // Path holds more than MaxTableFileBytes
        File,         // Path is read, and its text refused (FileError)
        NoInstance,   // Path holds no instance Detail ("PATH#NAME")
        Several,      // Argument names Count tables where one is wanted
    };

    ETableError(EKind kind, std::string argument) : Kind(kind), Argument(std::move(argument)) {}

    const char* what() const noexcept override { return "table refused"; }

    EKind Kind;
    std::string Argument;  // the --table argument as given
    std::string Path;
    std::string Detail;
    std::size_t Count = 0;
    int Fault = 0;  // EGeneratedFault for Generated
    ETableFileError FileError{ETableFileError::EKind::NoItems, 0};
};

// A table file is a few kilobytes; anything much larger is not one.
inline constexpr std::size_t MaxTableFileBytes = 1 << 20;
inline constexpr std::uint64_t DrawsPerPress = 20;

// Decimal digits only, from 0 to 4294967295: a state of the generator.
std::optional<std::uint32_t> ParseGeneratorState(std::string_view digits);

// "default": the window's start table. "random:N": the table that "Zufallsbelegung" writes
// when the generator stands at state N. "press:K": the table after K presses from start-up
// (press:1 is random:0). "gen:CLASS:N:R:K": a generated table (lab/core/generated_tables.h).
// "file:PATH": a table file (lab/core/table_file.h), every instance of a published file;
// "file:PATH#NAME" one instance of it.
std::vector<TLabTable> LoadTables(std::string_view argument);

// Exactly one table; Several when the --table argument names more.
TLabTable LoadTable(std::string_view argument);

// The capacity a table is used at: the one given, else the table's own, else the window's 20.
std::int32_t TableCapacity(const TLabTable& table, std::optional<std::int32_t> given);
