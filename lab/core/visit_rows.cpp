/*
 * Picks the most visited selections of a setting and turns them into output rows, with one more
 * row for the visits of all the rest. Shrink cuts the kept entries without ordering them, and
 * Settle does the one full sort. Rows, Others and RowsOf build on that order, which Before
 * defines.
 */
#include "lab/core/visit_rows.h"

#include <algorithm>

#include "lab/core/exact_solve.h"
#include "lab/core/selection_text.h"

// A single instance with too many items decides the shape for all of them.
EVisitShape VisitShapeOf(const std::vector<TLabInstance>& instances) {
    const bool beyond = std::any_of(instances.begin(), instances.end(), [](const TLabInstance& i) {
        return i.ItemCount() > MostListedItems;
    });
    return beyond ? EVisitShape::MostVisited : EVisitShape::EverySelection;
}

void TMostVisited::Shrink() {
    // Needs at least most_ entries and most_ of at least 1. Partitioning at most_ - 1 puts the
    // last entry worth keeping at exactly that place, so back() is the worst one kept although the
    // others are unordered.
    std::nth_element(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(most_ - 1),
                     kept_.end(), Before);
    kept_.resize(most_);
    last_ = kept_.back();
    full_ = true;
}

void TMostVisited::Settle() {
    if (settled_) {
        return;
    }
    // Only the best `most` need their order: the rest are chosen apart from them first.
    if (kept_.size() > most_) {
        std::nth_element(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(most_),
                         kept_.end(), Before);
        kept_.resize(most_);
    }
    std::sort(kept_.begin(), kept_.end(), Before);
    settled_ = true;
}

std::vector<TKeyCount> TMostVisited::Rows() const {
    if (settled_) {
        return kept_;
    }
    // Settles a copy, as a const object must keep its own entries as they are.
    TMostVisited settled = *this;
    settled.Settle();
    return std::move(settled.kept_);
}

// With a total of 100 visits and rows counting 40 and 30, the others are 30.
std::uint64_t TMostVisited::Others() const {
    std::uint64_t others = total_;
    for (const TKeyCount& entry : Rows()) {
        others -= entry.Count;
    }
    return others;
}

// Entries are not added up across parts: a key held by two parts would take two rows, so the parts
// must have no key in common.
std::vector<TKeyCount> TMostVisited::RowsOf(const std::vector<TMostVisited>& parts,
                                            std::uint64_t& others) {
    // Each part's rows in order, merged by always taking the first of the heads.
    std::vector<std::vector<TKeyCount>> lists;
    std::uint64_t total = 0;
    std::size_t most = 0;
    for (const TMostVisited& part : parts) {
        lists.push_back(part.Rows());
        total += part.total_;
        most = std::max(most, part.most_);
    }
    std::vector<std::size_t> heads(lists.size(), 0);
    std::vector<TKeyCount> rows;
    others = total;
    while (rows.size() < most) {
        // lists.size() stands for no head found yet; if it remains after the scan, every list is
        // used up and fewer than most rows come back.
        std::size_t first = lists.size();
        for (std::size_t p = 0; p < lists.size(); ++p) {
            if (heads[p] < lists[p].size() &&
                (first == lists.size() || Before(lists[p][heads[p]], lists[first][heads[first]]))) {
                first = p;
            }
        }
        if (first == lists.size()) {
            break;
        }
        rows.push_back(lists[first][heads[first]++]);
        others -= rows.back().Count;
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

// The items, weight and value stay as RowOfSetting left them, since this row stands for no single
// selection.
TMostVisitedRow OthersRowOf(const TStudySetting& cells, std::uint64_t others) {
    auto row = RowOfSetting<TMostVisitedRow>(cells);
    row.Key = OthersKey;
    row.Count = static_cast<std::int64_t>(others);
    return row;
}
