#include "lab/core/visit_rows.h"

#include <algorithm>

#include "lab/core/exact_solve.h"
#include "lab/core/selection_text.h"

EVisitShape VisitShapeOf(const std::vector<TLabInstance>& instances) {
    const bool beyond = std::any_of(instances.begin(), instances.end(), [](const TLabInstance& i) {
        return i.ItemCount() > MostListedItems;
    });
    return beyond ? EVisitShape::MostVisited : EVisitShape::EverySelection;
}

void TMostVisited::Shrink() {
    std::nth_element(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(most_ - 1),
                     kept_.end(), Before);
    kept_.resize(most_);
    last_ = kept_.back();
    full_ = true;
}

std::vector<TKeyCount> TMostVisited::Rows() const {
    std::vector<TKeyCount> rows = kept_;
    std::sort(rows.begin(), rows.end(), Before);
    rows.resize(std::min(rows.size(), most_));
    return rows;
}

std::uint64_t TMostVisited::Others() const {
    std::uint64_t others = total_;
    for (const TKeyCount& entry : Rows()) {
        others -= entry.Count;
    }
    return others;
}

std::vector<TKeyCount> TMostVisited::RowsOf(const std::vector<TMostVisited>& parts,
                                            std::uint64_t& others) {
    std::vector<TKeyCount> rows;
    std::uint64_t total = 0;
    std::size_t most = 0;
    for (const TMostVisited& part : parts) {
        const std::vector<TKeyCount> kept = part.Rows();
        rows.insert(rows.end(), kept.begin(), kept.end());
        total += part.total_;
        most = std::max(most, part.most_);
    }
    std::sort(rows.begin(), rows.end(), Before);
    rows.resize(std::min(rows.size(), most));
    others = total;
    for (const TKeyCount& entry : rows) {
        others -= entry.Count;
    }
    return rows;
}

TMostVisitedRow MostVisitedRowOf(const TStudySetting& cells, const TLabInstance& instance,
                                 const TKeyCount& entry) {
    auto row = RowOfSetting<TMostVisitedRow>(cells);
    const int items = instance.ItemCount();
    row.Key = SelectionKeyText(entry.Key, items);
    row.Items = ItemNumbersText(entry.Key, items);
    row.Weight = SelectionWeightOf(instance.Items, entry.Key);
    row.Value = SelectionValueOf(instance.Items, entry.Key);
    row.Count = static_cast<std::int64_t>(entry.Count);
    return row;
}

TMostVisitedRow OthersRowOf(const TStudySetting& cells, std::uint64_t others) {
    auto row = RowOfSetting<TMostVisitedRow>(cells);
    row.Key = OthersKey;
    row.Count = static_cast<std::int64_t>(others);
    return row;
}
