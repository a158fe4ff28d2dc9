#include "lab/core/tables.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ga/random.h"
#include "knapsack/item_table.h"
#include "knapsack/selection.h"

namespace {

using EKind = ETableError::EKind;

constexpr std::string_view RandomPrefix = "random:";
constexpr std::string_view FilePrefix = "file:";

TTableNumbers DefaultNumbers() {
    TTableNumbers numbers;
    for (std::size_t i = 0; i < TableItemCount; ++i) {
        numbers.Weights[i] = static_cast<std::int32_t>(DefaultWeights[i]);
        numbers.Values[i] = static_cast<std::int32_t>(DefaultValues[i]);
    }
    return numbers;
}

// The window's own "Zufallsbelegung" into a table of texts, read back as numbers.
TTableNumbers RandomNumbers(std::uint32_t state) {
    TMemoryItemTable table;
    TRandomSource random{state};
    RandomItems(table, random);
    TTableNumbers numbers;
    for (int column = 0; column < ItemCount; ++column) {
        const auto i = static_cast<std::size_t>(column);
        numbers.Weights[i] = table.CellNumber(column, WeightRow);
        numbers.Values[i] = table.CellNumber(column, ValueRow);
    }
    return numbers;
}

std::string ReadSmallFile(const std::string& spec, const std::string& path) {
    const auto fail = [&](EKind kind, int number) {
        ETableError error(kind, spec);
        error.Path = path;
        error.Detail = number != 0 ? std::strerror(number) : "";
        return error;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw fail(errno == ENOENT ? EKind::Missing : EKind::Unreadable, errno);
    }
    struct TClose {
        int Fd;
        ~TClose() { ::close(Fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        throw fail(EKind::Unreadable, errno);
    }
    if (S_ISDIR(info.st_mode)) {
        throw fail(EKind::Unreadable, EISDIR);
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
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
        if (text.size() > MaxTableFileBytes) {
            throw fail(EKind::TooLarge, 0);
        }
    }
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
        if (state > 0xFFFFFFFFu) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(state);
}

TLabTable LoadTable(std::string_view spec) {
    const std::string given(spec);
    if (spec == "default") {
        return {given, DefaultNumbers()};
    }
    if (spec.starts_with(RandomPrefix)) {
        const auto state = ParseGeneratorState(spec.substr(RandomPrefix.size()));
        if (!state) {
            throw ETableError(EKind::RandomState, given);
        }
        return {given, RandomNumbers(*state)};
    }
    if (spec.starts_with(FilePrefix)) {
        const std::string path(spec.substr(FilePrefix.size()));
        if (path.empty()) {
            throw ETableError(EKind::EmptyPath, given);
        }
        const std::string text = ReadSmallFile(given, path);
        try {
            return {path, ReadTableText(text)};
        } catch (const ETableFileError& refused) {
            ETableError error(EKind::File, given);
            error.Path = path;
            error.FileError = refused;
            throw error;
        }
    }
    throw ETableError(EKind::Unknown, given);
}
