#pragma once

#include <cstddef>
#include <vector>

#include "lab/core/records.h"

// Counts the keys of one run's individuals beyond MostListedItems items, where a table of
// every selection's count would not fit: an open-addressing hash table (linear probing, at
// most 7/10 full) holds each key seen with its count, so that an individual costs a hash and
// mostly one probe of a table that stays small (a run's populations repeat their selections:
// 200,200 individuals of a 50-item run are some 40,000 selections).
class TKeyCounter {
  public:
    TKeyCounter();

    void Add(TSelectionBits key) {
        std::size_t slot = SlotOf(key);
        for (;;) {
            TKeyCount& at = slots_[slot];
            if (at.Key == key) {
                ++at.Count;
                return;
            }
            if (at.Key == Empty) {
                at = {key, 1};
                if (++size_ * 10 > slots_.size() * 7) {
                    Grow();
                }
                return;
            }
            slot = (slot + 1) & mask_;
        }
    }

    // Every key counted, each once in ascending order; the counter starts again empty.
    TKeyCounts Take();

  private:
    // No key of a table of at most 50 items has all 64 bits set.
    static constexpr TSelectionBits Empty = ~TSelectionBits{0};

    std::size_t SlotOf(TSelectionBits key) const {
        // Fibonacci hashing: the product's top bits mix every bit of the key.
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> shift_);
    }
    void Grow();
    void Reset(int bits);

    std::vector<TKeyCount> slots_;
    std::size_t size_ = 0;
    std::size_t mask_ = 0;
    int shift_ = 64;
};
