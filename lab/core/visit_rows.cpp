#include "lab/core/visit_rows.h"

#include <algorithm>

#include "lab/core/exact_solve.h"
#include "lab/core/selection_text.h"

namespace {

// Whether a is listed before b: more visits, or as many and the smaller key.
bool Before(const TKeyCount& a, const TKeyCount& b) {
    return a.Count != b.Count ? a.Count > b.Count : a.Key < b.Key;
}

}  // namespace

EVisitShape VisitShapeOf(const std::vector<TLabInstance>& instances) {
    const bool beyond = std::any_of(instances.begin(), instances.end(), [](const TLabInstance& i) {
        return i.ItemCount() > MostListedItems;
    });
    return beyond ? EVisitShape::MostVisited : EVisitShape::EverySelection;
}

void TMostVisited::Add(const TKeyCount& entry) {
    total_ += entry.Count;
    if (most_ == 0) {
        return;
    }
    // The heap's order puts the entry listed last on top.
    if (heap_.size() < most_) {
        heap_.push_back(entry);
        std::push_heap(heap_.begin(), heap_.end(), Before);
    } else if (Before(entry, heap_.front())) {
        std::pop_heap(heap_.begin(), heap_.end(), Before);
        heap_.back() = entry;
        std::push_heap(heap_.begin(), heap_.end(), Before);
    }
}

std::vector<TKeyCount> TMostVisited::Rows() const {
    std::vector<TKeyCount> rows = heap_;
    std::sort(rows.begin(), rows.end(), Before);
    return rows;
}

std::uint64_t TMostVisited::Others() const {
    std::uint64_t kept = 0;
    for (const TKeyCount& entry : heap_) {
        kept += entry.Count;
    }
    return total_ - kept;
}

std::vector<TKeyCount> TMostVisited::RowsOf(const std::vector<TMostVisited>& parts,
                                            std::uint64_t& others) {
    std::vector<TKeyCount> rows;
    std::uint64_t total = 0;
    std::size_t most = 0;
    for (const TMostVisited& part : parts) {
        rows.insert(rows.end(), part.heap_.begin(), part.heap_.end());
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
