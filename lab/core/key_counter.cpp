#include "lab/core/key_counter.h"

#include <algorithm>

namespace {

// 1,024 slots to begin with (16 KiB): a short run never grows the table.
constexpr int FirstBits = 10;

}  // namespace

TKeyCounter::TKeyCounter() {
    Reset(FirstBits);
}

void TKeyCounter::Reset(int bits) {
    slots_.assign(std::size_t{1} << bits, TKeyCount{Empty, 0});
    size_ = 0;
    mask_ = slots_.size() - 1;
    shift_ = 64 - bits;
}

void TKeyCounter::Grow() {
    std::vector<TKeyCount> old;
    old.swap(slots_);
    Reset(64 - shift_ + 1);
    for (const TKeyCount& entry : old) {
        if (entry.Key != Empty) {
            std::size_t slot = SlotOf(entry.Key);
            while (slots_[slot].Key != Empty) {
                slot = (slot + 1) & mask_;
            }
            slots_[slot] = entry;
            ++size_;
        }
    }
}

TKeyCounts TKeyCounter::Take() {
    TKeyCounts counts;
    counts.reserve(size_);
    for (const TKeyCount& entry : slots_) {
        if (entry.Key != Empty) {
            counts.push_back(entry);
        }
    }
    std::sort(counts.begin(), counts.end(),
              [](const TKeyCount& a, const TKeyCount& b) { return a.Key < b.Key; });
    Reset(FirstBits);
    return counts;
}
