#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "lab/report/xlsx_sheet.h"
#include "lab/report/zip_writer.h"

// The sizes a workbook goes by: the format's, and smaller ones for trying the large cases out.
struct TXlsxLimits {
    // The rows a sheet holds, its header's included (the workbook's files go on over further
    // sheets beyond).
    std::int64_t SheetRows = XlsxSheetRows;
    // The deflated bytes of a sheet kept in memory; beyond, they go to a file beside the book.
    std::size_t InMemory = std::size_t{8} << 20;
    // The sizes and offsets of the zip file that go into its 64-bit fields.
    std::uint64_t Zip64From = TZipWriter::Zip64Needed;
};

// A workbook in the xlsx format: sheets (xlsx_sheet.h), made by the book and filled on any
// threads, each by one, then added in their order and written as one zip file by Close. Every
// failure throws EOutputError naming the file as shownAs; a file not closed is not left
// behind.
class TXlsxBook {
  public:
    // The sheets' files go beside file; created: the time the book says it was made.
    TXlsxBook(std::filesystem::path file, std::filesystem::path shownAs, std::time_t created,
              const TXlsxLimits& limits = {});

    const TXlsxLimits& Limits() const { return limits_; }
    // A new sheet (a name of at most 31 characters, none of []:*?/\); it changes nothing of
    // the book, and goes into it by Add.
    std::unique_ptr<TXlsxSheet> NewSheet(const std::string& name) const;
    // A sheet after the others, its rows finished.
    void Add(std::unique_ptr<TXlsxSheet> sheet);
    // Writes the file.
    void Close();

  private:
    std::filesystem::path file_, shownAs_;
    std::time_t created_;
    TXlsxLimits limits_;
    std::vector<std::unique_ptr<TXlsxSheet>> sheets_;
};
