#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lab/core/csv_rows.h"

// Reads a study's CSV files through their columns (lab/core/study_schema.h), one row at a
// time, so that a long file is never held whole. Every failure throws EReportInput with a
// message in the report's language that names the file and the line.

// Where a row stands, to refuse it.
struct TCsvLine {
    const std::filesystem::path& File;
    std::int64_t Line;

    // Throws the message about this line of the file.
    [[noreturn]] void Fail(const std::string& what) const;
};

// Throws EReportInput for a file that cannot be read: the message names the file.
[[noreturn]] void FailFile(const std::filesystem::path& file, const std::string& what);
[[noreturn]] void FailCsv(const std::filesystem::path& file, const ECsvInput& error);
std::ifstream OpenCsv(const std::filesystem::path& file);

// Calls onRow(row, line) for each row of the file.
template <class Row, class OnRow>
void ReadRows(const std::filesystem::path& file, const TColumns<Row>& columns, OnRow onRow) {
    std::ifstream in = OpenCsv(file);
    try {
        TCsvRows<Row> rows(in, columns);
        Row row{};
        while (rows.Next(row)) {
            onRow(row, TCsvLine{file, rows.Line()});
        }
    } catch (const ECsvInput& error) {
        FailCsv(file, error);
    }
}

// Only the header line.
std::vector<std::string> ReadCsvHeader(const std::filesystem::path& file);
