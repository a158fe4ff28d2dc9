#include "lab/report/workbook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QString>

#include "lab/core/study_schema.h"
#include "lab/report/csv_reader.h"
#include "lab/report/study.h"
#include "lab/report/workbook_names.h"
#include "lab/report/workers.h"
#include "lab/report/xlsx_book.h"

namespace {

struct TNotes {
    std::vector<std::string> Lines;
    bool Infinity = false;
};

// The sheets of one file: "Läufe", then "Läufe 2" and on, each with the header row, made for
// the book but not yet in it; and what the notes below the first sheet's rows say of it.
struct TFileSheets {
    std::vector<std::unique_ptr<TXlsxSheet>> Sheets;
    TNotes Notes;

    // Ends the sheets' rows on the thread that filled them, all but the last for the notes.
    void Finish(bool lastOpen = false) {
        for (std::size_t i = 0; i + (lastOpen ? 1 : 0) < Sheets.size(); ++i) {
            Sheets[i]->Finish();
        }
    }
};

class TSheetMaker {
  public:
    TSheetMaker(const TXlsxBook& book, std::string name, std::vector<std::string> titles,
                TFileSheets& sheets)
        : book_(book), name_(std::move(name)), titles_(std::move(titles)), sheets_(sheets) {}

    // The sheet for the next row, the next one when the last is full.
    TXlsxSheet& Row() {
        if (sheets_.Sheets.empty() || sheets_.Sheets.back()->Rows() == book_.Limits().SheetRows) {
            if (!sheets_.Sheets.empty()) {
                sheets_.Sheets.back()->Finish();
            }
            const std::size_t count = sheets_.Sheets.size() + 1;
            TXlsxSheet& sheet = *sheets_.Sheets.emplace_back(
                book_.NewSheet(count == 1 ? name_ : name_ + " " + std::to_string(count)));
            for (const std::string& title : titles_) {
                sheet.Text(title);
            }
            sheet.Next();
        }
        return *sheets_.Sheets.back();
    }
    int Count() const { return static_cast<int>(sheets_.Sheets.size()); }

  private:
    const TXlsxBook& book_;
    std::string name_;
    std::vector<std::string> titles_;
    TFileSheets& sheets_;
};

void Cell(TXlsxSheet& sheet, const std::string& text, TNotes&) {
    sheet.Text(text);
}
void Cell(TXlsxSheet& sheet, std::int64_t number, TNotes&) {
    sheet.Number(static_cast<double>(number));
}
void Cell(TXlsxSheet& sheet, const std::optional<std::int64_t>& number, TNotes&) {
    number ? sheet.Number(static_cast<double>(*number)) : sheet.Empty();
}
void Cell(TXlsxSheet& sheet, double number, TNotes& notes) {
    if (std::isfinite(number)) {
        sheet.Number(number);
    } else if (std::isinf(number)) {
        sheet.EmptyWithNote(number > 0 ? "\u221e" : "\u2212\u221e");
        notes.Infinity = true;
    } else {
        sheet.Empty();
    }
}
void Cell(TXlsxSheet& sheet, bool flag, TNotes&) {
    sheet.Number(flag ? 1 : 0);
}

// Whether the file has more rows than its sheets hold: counted only where its size allows it
// (a row takes at least one byte per column).
template <class Row>
bool TooLong(const std::filesystem::path& file, const TColumns<Row>& columns,
             std::int64_t sheetRows) {
    const std::int64_t most = WorkbookSheetsPerFile * (sheetRows - 1);
    std::error_code error;
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(file, error));
    if (error || bytes / static_cast<std::int64_t>(columns.size()) <= most) {
        return false;
    }
    std::int64_t rows = 0;
    ReadRows(file, columns, [&rows](const Row&, const TCsvLine&) { ++rows; });
    return rows > most;
}

// The file's sheets, none for a file left out. The columns in the file's shape, as shaped gives
// them for its header: with the variant's four columns when it names them, and the targets'
// where the study names targets.
template <class Row, class Shaped>
TFileSheets FileSheets(const TXlsxBook& book, const std::filesystem::path& folder, const char* name,
                       Shaped shaped, const std::string& sheetName) {
    TFileSheets result;
    TNotes& notes = result.Notes;
    const std::filesystem::path file = folder / name;
    // A column added later is left out for a file written before it.
    const std::vector<std::string> header = ReadCsvHeader(file);
    const TColumns<Row> columns = shaped(header);
    if (TooLong(file, columns, book.Limits().SheetRows)) {
        notes.Lines.push_back(
            QCoreApplication::translate("rucksack-lab",
                                        "%1 hat mehr Zeilen, als %2 Blätter fassen, und steht "
                                        "nur in der Datei selbst.")
                .arg(QString::fromUtf8(name))
                .arg(WorkbookSheetsPerFile)
                .toStdString());
        return result;
    }
    TColumns<Row> present;
    std::vector<std::string> names;
    for (const TColumn<Row>& column : columns) {
        if (!column.AddedLater ||
            std::find(header.begin(), header.end(), column.Name) != header.end()) {
            present.push_back(column);
            names.push_back(column.Name);
        }
    }
    std::vector<std::string> titles = ColumnTitles(names);
    TSheetMaker sheets(book, sheetName, titles, result);
    sheets.Row();  // a sheet with its header even for a file without rows
    ReadRows(file, columns, [&](const Row& row, const TCsvLine&) {
        TXlsxSheet& sheet = sheets.Row();
        for (const TColumn<Row>& column : present) {
            std::visit([&](const auto& field) { Cell(sheet, FieldOf(row, field), notes); },
                       column.Field);
        }
        sheet.Next();
    });
    if (sheets.Count() > 1) {
        notes.Lines.push_back(QCoreApplication::translate(
                                  "rucksack-lab", "%1 steht auf den Blättern „%2“ bis „%2 %3“.")
                                  .arg(QString::fromUtf8(name), QString::fromStdString(sheetName))
                                  .arg(sheets.Count())
                                  .toStdString());
    }
    return result;
}

// The tables of instance.json: one row per table and capacity, with its items.
TFileSheets InstanceSheets(const TXlsxBook& book, const std::vector<TStudyInstance>& instances) {
    std::size_t items = 0;
    for (const TStudyInstance& instance : instances) {
        items = std::max(items, instance.Weights.size());
    }
    std::vector<std::string> titles = ColumnTitles({"table", "capacity", "optimum"});
    for (std::size_t i = 1; i <= items; ++i) {
        titles.push_back(QCoreApplication::translate("rucksack-lab", "Gewicht %1")
                             .arg(static_cast<qulonglong>(i))
                             .toStdString());
    }
    for (std::size_t i = 1; i <= items; ++i) {
        titles.push_back(QCoreApplication::translate("rucksack-lab", "Nutzen %1")
                             .arg(static_cast<qulonglong>(i))
                             .toStdString());
    }
    TFileSheets result;
    TSheetMaker sheets(book,
                       QCoreApplication::translate("rucksack-lab", "Einstellungen").toStdString(),
                       titles, result);
    for (const TStudyInstance& instance : instances) {
        TXlsxSheet& sheet = sheets.Row();
        sheet.Text(instance.Table);
        sheet.Number(static_cast<double>(instance.Capacity));
        sheet.Number(static_cast<double>(instance.Optimum));
        for (const std::vector<std::int64_t>* column : {&instance.Weights, &instance.Values}) {
            for (std::size_t i = 0; i < items; ++i) {
                i < column->size() ? sheet.Number(static_cast<double>((*column)[i]))
                                   : sheet.Empty();
            }
        }
        sheet.Next();
    }
    return result;
}

// meta.json's "started" (2026-12-25T19:19:43Z) as a time; 1980-01-01, the earliest time of
// the zip format, without one.
std::time_t StartTime(const std::string& started) {
    std::tm utc{};
    char zone = 0;
    if (std::sscanf(started.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &utc.tm_year, &utc.tm_mon,
                    &utc.tm_mday, &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &zone) == 7 &&
        zone == 'Z') {
        utc.tm_year -= 1900;
        utc.tm_mon -= 1;
        return timegm(&utc);
    }
    return 315532800;
}

}  // namespace

void WriteWorkbook(const std::filesystem::path& folder, const TMeta& meta,
                   const std::function<const std::vector<TInstance>&()>& instances,
                   const std::filesystem::path& file, const std::filesystem::path& shownAs,
                   const TWorkbookOptions& options) {
    TXlsxBook book(file, shownAs, StartTime(meta.Started), options.Limits);
    // Each file's sheets on a thread of their own, in the order of the book.
    std::array<TFileSheets, 4> files;
    using THeader = std::vector<std::string>;
    TWorkers workers(options.Threads);
    workers.Run([&] {
        files[0] = FileSheets<TSummaryRow>(
            book, folder, "summary.csv",
            [](const THeader& header) {
                return SummaryColumns(VariantColumnsOf(header), TargetColumnsOf(header));
            },
            QCoreApplication::translate("rucksack-lab", "Zusammenfassung").toStdString());
        files[0].Finish(true);
    });
    workers.Run([&] {
        files[1] = FileSheets<TRunRow>(
            book, folder, "runs.csv",
            [&](const THeader& header) {
                return RunColumns(VariantColumnsOf(header), meta.Targets);
            },
            QCoreApplication::translate("rucksack-lab", "Läufe").toStdString());
        files[1].Finish();
    });
    workers.Run([&] {
        const std::string name =
            QCoreApplication::translate("rucksack-lab", "Generationen").toStdString();
        files[2] = GenerationsPerRun(folder / "generations.csv")
                       ? FileSheets<TGenerationRow>(
                             book, folder, "generations.csv",
                             [](const THeader& header) {
                                 return GenerationColumns(VariantColumnsOf(header));
                             },
                             name)
                       : FileSheets<TQuantileRow>(
                             book, folder, "generations.csv",
                             [](const THeader& header) {
                                 return QuantileColumns(VariantColumnsOf(header));
                             },
                             name);
        files[2].Finish();
    });
    workers.Run([&] {
        files[3] = InstanceSheets(book, instances());
        files[3].Finish();
    });
    workers.Wait();

    // The notes below the first file's last sheet, from all of them.
    TNotes notes;
    for (const TFileSheets& sheets : files) {
        notes.Lines.insert(notes.Lines.end(), sheets.Notes.Lines.begin(), sheets.Notes.Lines.end());
        notes.Infinity = notes.Infinity || sheets.Notes.Infinity;
    }
    if (notes.Infinity) {
        notes.Lines.insert(notes.Lines.begin(),
                           QCoreApplication::translate(
                               "rucksack-lab",
                               "Ein leeres Feld mit der Notiz „∞“ steht für unendlich (in den "
                               "CSV-Dateien „inf“).")
                               .toStdString());
    }
    if (!files[0].Sheets.empty() && !notes.Lines.empty()) {
        TXlsxSheet& first = *files[0].Sheets.back();
        first.Next();  // an empty row between the table and its notes
        for (const std::string& line : notes.Lines) {
            first.Line(line);
        }
    }
    for (TFileSheets& sheets : files) {
        for (std::unique_ptr<TXlsxSheet>& sheet : sheets.Sheets) {
            book.Add(std::move(sheet));
        }
    }
    book.Close();
}
