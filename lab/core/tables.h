#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "lab/core/table_file.h"

// A table of a study, named as the user gave it.
struct TLabTable {
    std::string Name;  // "default", "random:N", or the path of a table file
    TTableNumbers Numbers;
};

// Why a table given on the command line cannot be had.
class ETableError : public std::exception {
  public:
    enum class EKind {
        Unknown,      // not default, random:N or file:PATH
        RandomState,  // random: without a generator state from 0 to 4294967295
        EmptyPath,    // file: without a path
        Missing,      // no file at Path
        Unreadable,   // Path cannot be read (Detail: the system's reason)
        TooLarge,     // Path holds more than MaxTableFileBytes
        File,         // Path is read, and its text refused (FileError)
    };

    ETableError(EKind kind, std::string argument) : Kind(kind), Argument(std::move(argument)) {}

    const char* what() const noexcept override { return "table refused"; }

    EKind Kind;
    std::string Argument;  // the --table argument as given
    std::string Path;
    std::string Detail;
    ETableFileError FileError{ETableFileError::EKind::LineCount, 0};
};

// A table file is a few hundred bytes; anything much larger is not one.
inline constexpr std::size_t MaxTableFileBytes = 1 << 20;

// Decimal digits only, from 0 to 4294967295: a state of the generator.
std::optional<std::uint32_t> ParseGeneratorState(std::string_view digits);

// "default": the window's start table. "random:N": the table that "Zufallsbelegung" writes
// when the generator stands at state N. "file:PATH": a table file (lab/table_file.h).
TLabTable LoadTable(std::string_view spec);
