#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads a study's CSV files: a header line, then one record per line, fields separated by
// commas and quoted with '"' where they hold a comma, a quote or a line break (RFC 4180).
// Records are handed over one at a time, so that a long file is never held whole.
// Every failure throws EReportInput with a message that names the file and the line.
class TCsvRecord {
  public:
    TCsvRecord(const std::filesystem::path& file, const std::vector<std::string>& header);

    // The column's index; a file without it is refused.
    std::size_t Column(std::string_view name) const;
    bool HasColumn(std::string_view name) const;

    std::int64_t Integer(std::size_t column) const;
    // An empty field is no number.
    std::optional<std::int64_t> OptionalInteger(std::size_t column) const;
    // "inf" and "nan" are read too; an empty field is NaN.
    double Number(std::size_t column) const;
    const std::string& Text(std::size_t column) const { return fields_.at(column); }

    // Throws the message about this record's line of the file.
    [[noreturn]] void Fail(const std::string& what) const;

  private:
    friend void ReadCsv(const std::filesystem::path&, const std::function<void(const TCsvRecord&)>&,
                        const std::function<void(const TCsvRecord&)>&);
    const std::filesystem::path& file_;
    std::vector<std::string> header_;
    std::vector<std::string> fields_;
    std::int64_t line_ = 1;
};

// Calls onHeader once with the header (to look up the columns), then onRecord for each line.
void ReadCsv(const std::filesystem::path& file,
             const std::function<void(const TCsvRecord&)>& onHeader,
             const std::function<void(const TCsvRecord&)>& onRecord);

// Only the header line.
std::vector<std::string> ReadCsvHeader(const std::filesystem::path& file);

// Throws EReportInput for a file that cannot be read: the message names the file.
[[noreturn]] void FailFile(const std::filesystem::path& file, const std::string& what);
