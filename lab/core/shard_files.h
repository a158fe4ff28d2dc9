#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "lab/core/csv_rows.h"
#include "lab/core/merge.h"
#include "lab/core/study_schema.h"

// How merge reads a shard's files: each row as its columns say, anything else refused as
// EMergeError naming the file and line.

// Throws EMergeError (Broken) for the file at the line (0: the whole file).
[[noreturn]] void Broken(const std::filesystem::path& path, std::int64_t line);

// Throws EMergeError (Unreadable) with the reason the file did not open.
[[noreturn]] void Unreadable(const std::filesystem::path& path);

// The whole text of a file; throws EMergeError (Unreadable).
std::string ReadWhole(const std::filesystem::path& path);

// A CSV file of a shard, read row after row through its columns (which must outlive it).
template <class Row>
class TShardRows {
  public:
    TShardRows(std::filesystem::path path, const TColumns<Row>& columns)
        : path_(std::move(path)), file_(path_, std::ios::binary) {
        if (!file_) {
            Unreadable(path_);
        }
        rows_.emplace(Guard([&] { return TCsvRows<Row>(file_, columns); }));
    }
    Row Expect() {
        Row row{};
        if (!Guard([&] { return rows_->Next(row); })) {
            Broken(path_, rows_->Line() + 1);
        }
        return row;
    }
    // The next row, or none at the end.
    std::optional<Row> Next() {
        Row row{};
        if (!Guard([&] { return rows_->Next(row); })) {
            return std::nullopt;
        }
        return row;
    }
    [[noreturn]] void Fail() const { Broken(path_, rows_->Line()); }
    void ExpectEnd() {
        Row row{};
        if (Guard([&] { return rows_->Next(row); })) {
            Fail();
        }
    }

  private:
    template <class F>
    auto Guard(F read) {
        try {
            return read();
        } catch (const ECsvInput& error) {
            Broken(path_, std::max<std::int64_t>(error.Line, 1));  // the header's faults: line 1
        }
    }

    std::filesystem::path path_;
    std::ifstream file_;
    std::optional<TCsvRows<Row>> rows_;
};

// runs.jsonl, line after line, through the study's columns of a run.
class TRunLines {
  public:
    TRunLines(std::filesystem::path path, TColumns<TRunRow> columns);
    TRunRow Expect();
    [[noreturn]] void Fail() const { Broken(path_, line_); }
    [[noreturn]] void Fail(EMergeError::EKind kind, std::int64_t run, const char* column) const;
    void ExpectEnd();

  private:
    std::filesystem::path path_;
    std::ifstream file_;
    TColumns<TRunRow> columns_;
    std::int64_t line_ = 0;
};
