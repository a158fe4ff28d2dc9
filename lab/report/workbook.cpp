#include "lab/report/workbook.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QString>

#include "lab/core/study_schema.h"
#include "lab/report/csv_reader.h"
#include "lab/report/study.h"
#include "lab/report/workbook_names.h"
#include "lab/report/xlsx_book.h"

namespace {

struct TNotes {
    std::vector<std::string> Lines;
    bool Infinity = false;
};

// The sheets of one file: "Läufe", then "Läufe 2" and on, each with the header row.
class TFileSheets {
  public:
    TFileSheets(TXlsxBook& book, std::string name, std::vector<std::string> titles)
        : book_(book), name_(std::move(name)), titles_(std::move(titles)) {}

    // The sheet for the next row, the next one when the last is full.
    TXlsxSheet& Row() {
        if (sheet_ == nullptr || sheet_->Rows() == XlsxSheetRows) {
            ++count_;
            sheet_ = &book_.AddSheet(count_ == 1 ? name_ : name_ + " " + std::to_string(count_));
            for (const std::string& title : titles_) {
                sheet_->Text(title);
            }
            sheet_->Next();
        }
        return *sheet_;
    }
    int Count() const { return count_; }
    const std::string& Name() const { return name_; }

  private:
    TXlsxBook& book_;
    std::string name_;
    std::vector<std::string> titles_;
    TXlsxSheet* sheet_ = nullptr;
    int count_ = 0;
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
bool TooLong(const std::filesystem::path& file, const TColumns<Row>& columns) {
    constexpr std::int64_t most = WorkbookSheetsPerFile * (XlsxSheetRows - 1);
    std::error_code error;
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(file, error));
    if (error || bytes / static_cast<std::int64_t>(columns.size()) <= most) {
        return false;
    }
    std::int64_t rows = 0;
    ReadRows(file, columns, [&rows](const Row&, const TCsvLine&) { ++rows; });
    return rows > most;
}

// Returns the file's last sheet, or none for a file left out. The columns in the file's shape,
// as shaped gives them for its header: with the variant's four columns when it names them, and
// the targets' where the study names targets.
template <class Row, class Shaped>
TXlsxSheet* AddFile(TXlsxBook& book, const std::filesystem::path& folder, const char* name,
                    Shaped shaped, const std::string& sheetName, TNotes& notes) {
    const std::filesystem::path file = folder / name;
    // A column added later is left out for a file written before it.
    const std::vector<std::string> header = ReadCsvHeader(file);
    const TColumns<Row> columns = shaped(header);
    if (TooLong(file, columns)) {
        notes.Lines.push_back(
            QCoreApplication::translate("rucksack-lab",
                                        "%1 hat mehr Zeilen, als %2 Blätter fassen, und steht "
                                        "nur in der Datei selbst.")
                .arg(QString::fromUtf8(name))
                .arg(WorkbookSheetsPerFile)
                .toStdString());
        return nullptr;
    }
    TColumns<Row> present;
    std::vector<std::string> titles;
    for (const TColumn<Row>& column : columns) {
        if (!column.AddedLater ||
            std::find(header.begin(), header.end(), column.Name) != header.end()) {
            present.push_back(column);
            titles.push_back(ColumnTitle(column.Name));
        }
    }
    TFileSheets sheets(book, sheetName, titles);
    TXlsxSheet* last = &sheets.Row();  // a sheet with its header even for a file without rows
    ReadRows(file, columns, [&](const Row& row, const TCsvLine&) {
        TXlsxSheet& sheet = sheets.Row();
        for (const TColumn<Row>& column : present) {
            std::visit([&](const auto& field) { Cell(sheet, FieldOf(row, field), notes); },
                       column.Field);
        }
        sheet.Next();
        last = &sheet;
    });
    if (sheets.Count() > 1) {
        notes.Lines.push_back(QCoreApplication::translate(
                                  "rucksack-lab", "%1 steht auf den Blättern „%2“ bis „%2 %3“.")
                                  .arg(QString::fromUtf8(name), QString::fromStdString(sheetName))
                                  .arg(sheets.Count())
                                  .toStdString());
    }
    return last;
}

// The tables of instance.json: one row per table and capacity, with its items.
void AddInstances(TXlsxBook& book, const std::vector<TStudyInstance>& instances) {
    std::size_t items = 0;
    for (const TStudyInstance& instance : instances) {
        items = std::max(items, instance.Weights.size());
    }
    std::vector<std::string> titles = {ColumnTitle("table"), ColumnTitle("capacity"),
                                       ColumnTitle("optimum")};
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
    TFileSheets sheets(
        book, QCoreApplication::translate("rucksack-lab", "Einstellungen").toStdString(), titles);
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
                   const std::filesystem::path& file, const std::filesystem::path& shownAs) {
    TXlsxBook book(file, shownAs, StartTime(meta.Started));
    TNotes notes;
    // The first sheet is filled first and gets the notes last, below its rows.
    using THeader = std::vector<std::string>;
    TXlsxSheet* first = AddFile<TSummaryRow>(
        book, folder, "summary.csv",
        [](const THeader& header) {
            return SummaryColumns(VariantColumnsOf(header), TargetColumnsOf(header));
        },
        QCoreApplication::translate("rucksack-lab", "Zusammenfassung").toStdString(), notes);
    AddFile<TRunRow>(
        book, folder, "runs.csv",
        [&](const THeader& header) { return RunColumns(VariantColumnsOf(header), meta.Targets); },
        QCoreApplication::translate("rucksack-lab", "Läufe").toStdString(), notes);
    if (GenerationsPerRun(folder / "generations.csv")) {
        AddFile<TGenerationRow>(
            book, folder, "generations.csv",
            [](const THeader& header) { return GenerationColumns(VariantColumnsOf(header)); },
            QCoreApplication::translate("rucksack-lab", "Generationen").toStdString(), notes);
    } else {
        AddFile<TQuantileRow>(
            book, folder, "generations.csv",
            [](const THeader& header) { return QuantileColumns(VariantColumnsOf(header)); },
            QCoreApplication::translate("rucksack-lab", "Generationen").toStdString(), notes);
    }
    AddInstances(book, instances());
    if (notes.Infinity) {
        notes.Lines.insert(notes.Lines.begin(),
                           QCoreApplication::translate(
                               "rucksack-lab",
                               "Ein leeres Feld mit der Notiz „∞“ steht für unendlich (in den "
                               "CSV-Dateien „inf“).")
                               .toStdString());
    }
    if (first != nullptr && !notes.Lines.empty()) {
        first->Next();  // an empty row between the table and its notes
        for (const std::string& line : notes.Lines) {
            first->Line(line);
        }
    }
    book.Close();
}
