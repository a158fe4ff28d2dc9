#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "lab/report/study.h"
#include "lab/report/xlsx_book.h"

// study.xlsx: the study's tables for a spreadsheet, which reads the CSV files wrong in many
// a locale. One sheet per file (summary.csv, runs.csv, generations.csv, and the tables of
// instance.json), read through the files' columns; numbers as numbers, infinity as an empty
// cell with the note "∞", titles in the language in force. A file longer than a sheet goes
// on over further sheets, up to WorkbookSheetsPerFile; one longer still is left out, and the
// notes below the first sheet's rows say so.
inline constexpr const char* WorkbookName = "study.xlsx";
inline constexpr int WorkbookSheetsPerFile = 4;

struct TWorkbookOptions {
    int Threads = 1;     // that fill the sheets, the caller's included; on one none is started
    TXlsxLimits Limits;  // the format's, or smaller for trying large files out
};

// Reads the study's CSV files from folder and writes the workbook to file (made when the
// study started, as meta.json says, so that its bytes depend on the study and the language
// alone, on any number of threads), the sheets' files beside it. Each file's sheets are filled
// on a thread of their own; the tables of instance.json, its last sheet, are asked of
// instances meanwhile, so that they may still be read. Throws EReportInput for a broken input,
// EOutputError naming shownAs, the path the file will have, and what instances throws.
void WriteWorkbook(const std::filesystem::path& folder, const TMeta& meta,
                   const std::function<const std::vector<TInstance>&()>& instances,
                   const std::filesystem::path& file, const std::filesystem::path& shownAs,
                   const TWorkbookOptions& options = {});
