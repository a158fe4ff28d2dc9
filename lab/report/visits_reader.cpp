/*
 * Loads per-selection visit counts from a CSV file into the results of the settings they belong
 * to. ReadVisits looks at the header first and picks one of two row readers. Both take each row
 * through the same path: fetch the setting's instance, check the row against it, and only then
 * find the setting's results in the index and add the count. A bad row stops the reading through
 * Refuse.
 */
#include "lab/report/visits_reader.h"

#include <QCoreApplication>

#include <optional>
#include <string>
#include <utility>

#include "lab/core/selection_text.h"
#include "lab/report/csv_reader.h"

namespace {

// The two texts below are only marked for translation where they are defined; the lookup happens
// here, when a row is refused.
[[noreturn]] void Refuse(const TCsvLine& line, const char* what) {
    line.Fail(QCoreApplication::translate("rucksack-lab", what).toStdString());
}

const char* const OutOfRange =
    QT_TRANSLATE_NOOP("rucksack-lab", "Auswahl oder Besuche außerhalb ihres Bereichs");
const char* const NotItsKeys = QT_TRANSLATE_NOOP(
    "rucksack-lab", "Gegenstände, Gewicht oder Nutzen passen nicht zum Schlüssel der Auswahl");

// The instance of each row's setting, looked up again only when the table or capacity change.
class TInstanceOfRows {
  public:
    explicit TInstanceOfRows(const TStudy& study) : study_(study) {}
    // None for a setting without its instance, which is named as such once everything is read.
    const TInstance* Of(const TStudySetting& setting) {
        // A null result is remembered too, so a run of rows whose setting has no instance costs
        // one lookup, not one per row.
        if (!last_ || last_->first != setting.Table || last_->second != setting.Capacity) {
            instance_ = study_.InstanceOf(setting);
            last_.emplace(setting.Table, setting.Capacity);
        }
        return instance_;
    }

  private:
    const TStudy& study_;
    const TInstance* instance_ = nullptr;
    std::optional<std::pair<std::string, std::int64_t>> last_;
};

// Grows the vector with zeros just far enough: key 5 on an empty vector gives size 6. The size
// therefore follows the highest key seen, not the number of selections, and repeated rows for a
// key add up.
void AddVisits(std::vector<std::int64_t>& visits, std::size_t key, std::int64_t count) {
    if (visits.size() <= key) {
        visits.resize(key + 1, 0);
    }
    visits[key] += count;
}

// One row per selection of every setting, by its number.
void ReadEverySelection(const std::filesystem::path& file, EVariantColumns variants,
                        const TSettingIndex& index, const TStudy& study) {
    TInstanceOfRows instances(study);
    ReadRows(file, VisitColumns(variants), [&](const TVisitRow& row, const TCsvLine& line) {
        const TInstance* instance = instances.Of(row);
        // Without an instance the bound is 2^MostListedItems, which still limits how far AddVisits
        // may grow the vector.
        const std::int64_t listed = instance != nullptr
                                        ? static_cast<std::int64_t>(instance->Selections.size())
                                        : std::int64_t{1} << MostListedItems;
        // Must come before the cast below, where a negative number would turn into a huge index.
        if (row.Selection < 0 || row.Selection >= listed || row.Visits < 0) {
            Refuse(line, OutOfRange);
        }
        AddVisits(index.Find(line, row).Visits, static_cast<std::size_t>(row.Selection),
                  row.Visits);
    });
}

// Whether the row's items, weight and value are those of the key's selection of the table.
bool NamesItsSelection(const TMostVisitedRow& row, TSelectionBits key, const TInstance& instance) {
    const TSelectionSums sums = SumsOf(instance, key);
    // The items are compared as text, so they have to be written exactly as ItemNumbersText writes
    // them.
    return row.Items == ItemNumbersText(key, ItemsOf(instance)) && row.Weight == sums.Weight &&
           row.Value == sums.Value;
}

// Per setting its most visited selections by key, then the row OthersKey.
void ReadMostVisited(const std::filesystem::path& file, EVariantColumns variants,
                     const TSettingIndex& index, const TStudy& study) {
    TInstanceOfRows instances(study);
    ReadRows(file, MostVisitedColumns(variants),
             [&](const TMostVisitedRow& row, const TCsvLine& line) {
                 const TInstance* instance = instances.Of(row);
                 if (row.Count < 0) {
                     Refuse(line, OutOfRange);
                 }
                 // Tested before the key is parsed, as this row stands for no single selection and
                 // has no items, weight or value.
                 if (row.Key == OthersKey) {
                     if (!row.Items.empty() || row.Weight || row.Value) {
                         Refuse(line, NotItsKeys);
                     }
                     index.Find(line, row).OtherVisits += row.Count;
                     return;
                 }
                 // Stays empty only when the setting has no instance. Its row still goes through
                 // index.Find below, but its count is not kept.
                 std::optional<TSelectionBits> key;
                 if (instance != nullptr) {
                     key = SelectionKeyOfText(row.Key, ItemsOf(*instance));
                     if (!key) {
                         Refuse(line, OutOfRange);
                     }
                     if (!NamesItsSelection(row, *key, *instance)) {
                         Refuse(line, NotItsKeys);
                     }
                 }
                 TSettingResults& results = index.Find(line, row);
                 if (!key) {
                     return;
                 }
                 // Small tables use the key as an index; for larger ones that vector could need up
                 // to 2^n places, so pairs are appended in file order.
                 if (ItemsOf(*instance) <= MostListedItems) {
                     AddVisits(results.Visits, static_cast<std::size_t>(*key), row.Count);
                 } else {
                     results.MostVisited.push_back({*key, row.Count});
                 }
             });
}

}  // namespace

void ReadVisits(const std::filesystem::path& file, const TSettingIndex& index,
                const TStudy& study) {
    const std::vector<std::string> header = ReadCsvHeader(file);
    if (VisitShapeOf(header) == EVisitShape::MostVisited) {
        ReadMostVisited(file, VariantColumnsOf(header), index, study);
    } else {
        ReadEverySelection(file, VariantColumnsOf(header), index, study);
    }
}
