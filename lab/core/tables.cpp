/*
 * Turns a table argument into tables: its prefix decides whether the items are built in, drawn
 * from a generator state, generated from parameters or read from a file. LoadTables chooses and
 * gives each table a Name in the user's wording and a normalised Key, so that two spellings of one
 * table can be matched by Key. LoadTable accepts the result only when it is a single table. A
 * refused argument leaves as an ETableError that carries the argument, with a fault in a file's
 * text wrapped inside it.
 */
#include "lab/core/tables.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ga/random.h"
#include "knapsack/item_table.h"
#include "knapsack/selection.h"
#include "lab/core/generated_tables.h"

namespace {

using EKind = ETableError::EKind;

constexpr std::string_view RandomPrefix = "random:";
constexpr std::string_view PressPrefix = "press:";
constexpr std::string_view GeneratedPrefix = "gen:";
constexpr std::string_view FilePrefix = "file:";

// Capacity stays unset, so TableCapacity falls back to DefaultCapacity unless one is given.
TItemList DefaultItems() {
    TItemList items;
    items.Weights.assign(DefaultWeights.begin(), DefaultWeights.end());
    items.Values.assign(DefaultValues.begin(), DefaultValues.end());
    return items;
}

// The window's own "Zufallsbelegung" into a table of texts, read back as numbers.
TItemList RandomItemsAt(std::uint32_t state) {
    TMemoryItemTable table;
    TRandomSource random{state};
    RandomItems(table, random);
    TItemList items;
    for (int column = 0; column < ItemCount; ++column) {
        items.Weights.push_back(table.CellNumber(column, WeightRow));
        items.Values.push_back(table.CellNumber(column, ValueRow));
    }
    return items;
}

const char* KindOfFile(mode_t mode) {
    return S_ISDIR(mode)    ? "directory"
           : S_ISFIFO(mode) ? "FIFO"
           : S_ISSOCK(mode) ? "socket"
           : S_ISCHR(mode)  ? "character device"
           : S_ISBLK(mode)  ? "block device"
                            : "special file";
}

// Only a regular file is read: a FIFO would block, a device never end. Opened without
// blocking, so that a FIFO is seen for what it is before anything waits on it.
std::string ReadSmallFile(const std::string& argument, const std::string& path) {
    // Builds the error and leaves the throw to the caller. A number other than 0 is an errno
    // value, whose system text takes the place of detail; it is passed by value, before building
    // the strings can change errno.
    const auto fail = [&](EKind kind, int number, const char* detail = "") {
        ETableError error(kind, argument);
        error.Path = path;
        error.Detail = number != 0 ? std::strerror(number) : detail;
        return error;
    };
    // O_CLOEXEC keeps the descriptor out of programs started later, and O_NOCTTY keeps a terminal
    // at this path from becoming the controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        throw fail(errno == ENOENT ? EKind::Missing : EKind::Unreadable, errno);
    }
    // Closes the descriptor on every way out below, the throws included.
    struct TClose {
        int Fd;
        ~TClose() { ::close(Fd); }
    } closer{fd};
    struct stat info {};
    // The open descriptor is asked, not the path, so the file checked is the file read even if the
    // path is replaced in between.
    if (::fstat(fd, &info) != 0) {
        throw fail(EKind::Unreadable, errno);
    }
    if (!S_ISREG(info.st_mode)) {
        throw fail(EKind::NotRegular, 0, KindOfFile(info.st_mode));
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal that interrupts the read is no failure of the file, so the read is tried again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw fail(EKind::Unreadable, errno);
        }
        if (got == 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(got));
        // Tested after each piece, so the text outgrows the limit by at most one buffer, whatever
        // size the file claims or grows to. A file of exactly 1048576 bytes passes.
        if (text.size() > MaxTableFileBytes) {
            throw fail(EKind::TooLarge, 0);
        }
    }
}

// Links and dots in the path are resolved so that different paths to one file share a key. If that
// fails, the path as given serves as the key; the error_code form keeps the failure from throwing.
std::string ResolvedKey(const std::string& path) {
    std::error_code failed;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, failed);
    return "file:" + (failed ? path : resolved.string());
}

std::vector<TLabTable> FileTables(const std::string& given, std::string path) {
    // "PATH#NAME" names an instance, unless a file of that whole name is there.
    std::string name;
    // The last "#" splits, so "a#b#c" becomes the path "a#b" and the name "c".
    const std::size_t hash = path.rfind('#');
    struct stat info {};
    if (hash != std::string::npos && ::stat(path.c_str(), &info) != 0) {
        name = path.substr(hash + 1);
        path.resize(hash);
    }
    // "file:#NAME" arrives here when no file "#NAME" exists, as nothing is left before the "#".
    if (path.empty()) {
        throw ETableError(EKind::EmptyPath, given);
    }
    const std::string text = ReadSmallFile(given, path);
    std::vector<TNamedItems> read;
    try {
        read = ReadTableText(text);
    } catch (const ETableFileError& refused) {
        ETableError error(EKind::File, given);
        error.Path = path;
        error.FileError = refused;
        throw error;
    }
    const std::string key = ResolvedKey(path);
    std::vector<TLabTable> tables;
    for (TNamedItems& table : read) {
        if (!name.empty() && table.Name != name) {
            continue;
        }
        const std::string suffix = table.Name.empty() ? "" : "#" + table.Name;
        // Without a name in the argument the instance is appended: "file:a.txt" yields
        // "file:a.txt#X" for instance X. With one, the argument names the instance already. The
        // key gets the suffix either way, so both spellings match.
        tables.push_back(
            {name.empty() ? given + suffix : given, key + suffix, std::move(table.Items), 0});
    }
    if (tables.empty()) {
        ETableError error(EKind::NoInstance, given);
        error.Path = path;
        error.Detail = name;
        throw error;
    }
    return tables;
}

}  // namespace

std::optional<std::uint32_t> ParseGeneratorState(std::string_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t state = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        state = state * 10 + static_cast<std::uint64_t>(c - '0');
        // Tested at each digit: state is at most 4294967295 before the next step, so state * 10 +
        // 9 fits 64 bits and a long row of digits cannot wrap round into the range. Leading zeros
        // pass, "007" being 7.
        if (state > 0xFFFFFFFFu) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(state);
}

std::vector<TLabTable> LoadTables(std::string_view argument) {
    const std::string given(argument);
    if (argument == "default") {
        return {{given, given, DefaultItems(), 0}};
    }
    if (argument.starts_with(RandomPrefix)) {
        const auto state = ParseGeneratorState(argument.substr(RandomPrefix.size()));
        if (!state) {
            throw ETableError(EKind::RandomState, given);
        }
        // The key is written from the parsed number, so "random:007" and "random:7" share it.
        return {{given, "random:" + std::to_string(*state), RandomItemsAt(*state), 0}};
    }
    if (argument.starts_with(PressPrefix)) {
        const auto presses = ParseGeneratorState(argument.substr(PressPrefix.size()));
        if (!presses || *presses == 0) {
            throw ETableError(EKind::Press, given);
        }
        TRandomSource random{0};
        // The generator goes to where it stands before the last press: press:3 skips (3 - 1) * 20
        // = 40 draws, and DrawsBefore becomes 60 because it includes that press. The 64-bit 1
        // keeps the product from wrapping at 32 bits. The key is that of the equal random: table.
        random.Advance((*presses - std::uint64_t{1}) * DrawsPerPress);
        return {{given, "random:" + std::to_string(random.RandomSeed),
                 RandomItemsAt(random.RandomSeed), *presses * DrawsPerPress}};
    }
    if (argument.starts_with(GeneratedPrefix)) {
        const TGeneratedParse parsed =
            ParseGeneratedParameters(argument.substr(GeneratedPrefix.size()));
        if (!parsed.Parameters) {
            ETableError error(EKind::Generated, given);
            error.Fault = static_cast<int>(parsed.Fault);
            throw error;
        }
        // The canonical text is the key, so arguments that parse to the same parameters match.
        return {{given, CanonicalText(*parsed.Parameters), GenerateTable(*parsed.Parameters), 0}};
    }
    if (argument.starts_with(FilePrefix)) {
        const std::string path(argument.substr(FilePrefix.size()));
        if (path.empty()) {
            throw ETableError(EKind::EmptyPath, given);
        }
        return FileTables(given, path);
    }
    throw ETableError(EKind::Unknown, given);
}

TLabTable LoadTable(std::string_view argument) {
    std::vector<TLabTable> tables = LoadTables(argument);
    if (tables.size() != 1) {
        ETableError error(EKind::Several, std::string(argument));
        error.Count = tables.size();
        throw error;
    }
    return std::move(tables.front());
}

std::int32_t TableCapacity(const TLabTable& table, std::optional<std::int32_t> given) {
    // Only absence is tested, so a given capacity of 0 still wins over the table's own.
    return given ? *given : table.Items.Capacity.value_or(DefaultCapacity);
}
