/*
 * Reads runs.jsonl line by line and other files whole, turning a file that does not open, a
 * malformed line or a wrong number of lines into an EMergeError. TRunLines keeps in line_ the
 * number of the line last read, which its Fail calls report.
 */
#include "lab/core/shard_files.h"

#include <cerrno>
#include <cstring>
#include <iterator>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using nlohmann::json;

void Broken(const fs::path& path, std::int64_t line) {
    EMergeError error(EMergeError::EKind::Broken, path);
    error.Line = line;
    throw error;
}

void Unreadable(const fs::path& path) {
    // errno holds the reason of the failed open only as long as nothing else runs between that
    // open and this call.
    throw EMergeError(EMergeError::EKind::Unreadable, path, std::strerror(errno));
}

std::string ReadWhole(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Unreadable(path);
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TRunLines::TRunLines(fs::path path, TColumns<TRunRow> columns)
    : path_(std::move(path)), file_(path_, std::ios::binary), columns_(std::move(columns)) {
    if (!file_) {
        Unreadable(path_);
    }
}

TRunRow TRunLines::Expect() {
    std::string line;
    if (!std::getline(file_, line)) {
        Broken(path_, line_ + 1);
    }
    ++line_;
    try {
        return ReadJsonRow(columns_, json::parse(line));
    } catch (const json::exception&) {
        Fail();
    }
}

void TRunLines::Fail(EMergeError::EKind kind, std::int64_t run, const char* column) const {
    EMergeError error(kind, path_, column);
    error.Line = line_;
    error.Run = run;
    throw error;
}

void TRunLines::ExpectEnd() {
    std::string line;
    if (std::getline(file_, line)) {
        Broken(path_, line_ + 1);
    }
}
