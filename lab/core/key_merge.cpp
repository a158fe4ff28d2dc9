/*
 * Merges sorted streams of keys and counts. The heap holds one pending entry for each source that
 * still has one; moving on reads the top's source again and sifts the new entry down. Two lists in
 * memory are merged with two indices instead.
 */
#include "lab/core/key_merge.h"

#include <algorithm>

TKeyHeads::TKeyHeads(const std::vector<std::unique_ptr<TKeySource>>& sources) {
    for (const auto& source : sources) {
        TKeyCount entry;
        // A source with no entry at all stays out of the heap.
        if (source->Next(entry)) {
            heads_.push_back({entry, source.get()});
        }
    }
    std::make_heap(heads_.begin(), heads_.end(),
                   [](const THead& a, const THead& b) { return a.Entry.Key > b.Entry.Key; });
}

void TKeyHeads::Next() {
    if (!heads_.front().Source->Next(heads_.front().Entry)) {
        // The last head takes the ended source's place and is then sifted down, which needs at
        // least one head left.
        heads_.front() = heads_.back();
        heads_.pop_back();
        if (heads_.empty()) {
            return;
        }
    }
    SiftDown();
}

void TKeyHeads::SiftDown() {
    SiftTopDown(heads_, [](const THead& head) { return head.Entry.Key; });
}

TKeyCounts MergeTwoLists(std::span<const TKeyCount> a, std::span<const TKeyCount> b) {
    TKeyCounts merged;
    merged.reserve(a.size() + b.size());
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].Key < b[j].Key) {
            merged.push_back(a[i++]);
        } else if (b[j].Key < a[i].Key) {
            merged.push_back(b[j++]);
        } else {
            // Both lists move on, so (5, 2) and (5, 3) give a single (5, 5).
            merged.push_back({a[i].Key, a[i].Count + b[j].Count});
            ++i;
            ++j;
        }
    }
    merged.insert(merged.end(), a.begin() + static_cast<std::ptrdiff_t>(i), a.end());
    merged.insert(merged.end(), b.begin() + static_cast<std::ptrdiff_t>(j), b.end());
    return merged;
}
