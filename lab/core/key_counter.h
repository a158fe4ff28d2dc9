#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ga/individual.h"
#include "lab/core/records.h"

// Counts the keys of one run's individuals beyond MostListedItems items, where a table of
// every selection's count would not fit: an open-addressing hash table (linear probing, at
// most 7/10 full) of one word per key seen, the key in its low 50 bits and its count in the
// 14 above (a count that outgrows them goes on in a list beside). A run's populations repeat
// their selections (200,200 individuals of a 50-item run are some 40,000 selections), so the
// table stays small (half a MiB), and a caller that knows its next keys early fetches their
// slots ahead; it is kept from one run to the next.
class TKeyCounter {
  public:
    TKeyCounter();

    // Fetches the key's slot into the cache ahead of its Add.
    void Prefetch(TSelectionBits key) const { __builtin_prefetch(&slots_[SlotOf(key)]); }

    void Add(TSelectionBits key) {
        std::size_t slot = SlotOf(key);
        for (;;) {
            std::uint64_t& at = slots_[slot];
            if (at == 0) {  // a key seen has a count of at least 1: 0 is an empty slot
                at = key | One;
                if (++size_ * 10 > slots_.size() * 7) {
                    Grow();
                }
                return;
            }
            if ((at & KeyMask) == key) {
                if ((at >> KeyBits) == MostCount) {
                    overflow_.push_back({key, MostCount});
                    at = key;
                }
                at += One;
                return;
            }
            slot = (slot + 1) & mask_;
        }
    }

    // Forgets every key counted.
    void Clear();

    // Every key counted, each once in ascending order; the counter starts again empty, its
    // table and buffers kept for the next run.
    TKeyCounts Take();

  private:
    static constexpr int KeyBits = MaxGeneCount;
    static constexpr std::uint64_t KeyMask = (std::uint64_t{1} << KeyBits) - 1;
    static constexpr std::uint64_t One = std::uint64_t{1} << KeyBits;
    static constexpr std::uint64_t MostCount = ~std::uint64_t{0} >> KeyBits;

    std::size_t SlotOf(TSelectionBits key) const {
        // Fibonacci hashing: the product's top bits mix every bit of the key.
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> shift_);
    }
    void Grow();
    void Reset(int bits);
    void SortWords();

    std::vector<std::uint64_t> slots_;
    std::size_t size_ = 0;
    std::size_t mask_ = 0;
    int shift_ = 64;
    TKeyCounts overflow_;  // MostCount more for a key each time its slot's count ran over
    std::vector<std::uint64_t> words_, scratch_;  // the slots in use while they are sorted
};
