#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "ga/generation.h"
#include "knapsack/selection_totals.h"

// The value of a selection of n items (1 to 50) whose numbers are fixed when it is made, for
// studies that run the algorithm thousands of times on numbers that never change: the same
// rule and the same exact sums as SelectionValue (item i is packed when gene i is 1; genes
// after n are not read), with nothing to check at each evaluation. Up to MostTabledItems
// items every selection's value is worked out at once and a value is one look-up in a plain
// table; beyond, the packed items' totals are looked up by groups of eight items.
//
// Safe to share between threads once made: it never changes.
class TSelectionValuer {
  public:
    // 2^16 values of 8 bytes: half a megabyte, made in well under a millisecond.
    static constexpr int MostTabledItems = 16;

    // As many weights as values, 1 to MaxGeneCount of them; std::invalid_argument otherwise.
    TSelectionValuer(std::span<const std::int32_t> weights, std::span<const std::int32_t> values,
                     std::int64_t capacity);

    int ItemCount() const { return count_; }
    // The packed items' totals, for callers that need the weight too.
    const TSelectionTotals& Totals() const { return totals_; }
    bool Tabled() const { return !table_.empty(); }

    TFitness Value(const TIndividual& selection) const {
        if (!table_.empty()) {
            // Genes 1 to 16 as two words of eight bytes, those after the items masked off.
            const std::uint64_t low = Word(selection, 0) & lowMask_;
            const std::uint64_t high = Word(selection, 8) & highMask_;
            // Every byte 0 or 1: the key is their lowest bits, gathered by one multiplication
            // each (no two products meet, so nothing carries into the top byte).
            if (((low | high) & ~OnesInBytes) == 0) {
                const auto key = ((low * GatherBits) >> 56) | ((high * GatherBits) >> 56) << 8;
                return table_[key];
            }
        }
        return Summed(selection);
    }

  private:
    static constexpr std::uint64_t OnesInBytes = 0x0101010101010101;
    static constexpr std::uint64_t GatherBits = 0x0102040810204080;  // byte i's bit 0 to bit 56 + i

    // Genes from `first` on, gene first + 1 + i in byte i (counted from the lowest).
    static std::uint64_t Word(const TIndividual& selection, std::size_t first) {
        std::uint64_t word = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&word, selection.Genes.data() + first, sizeof word);
        } else {
            for (std::size_t i = 0; i < sizeof word; ++i) {
                word |= std::uint64_t{selection.Genes[first + i]} << (8 * i);
            }
        }
        return word;
    }
    TFitness Summed(const TIndividual& selection) const;

    int count_;
    TSelectionTotals totals_;
    TFitness capacity_;
    std::vector<TFitness> table_;  // by key (gene i as bit i - 1), where n is small enough
    std::uint64_t lowMask_ = 0;    // the bytes of genes 1 to 8 that are items
    std::uint64_t highMask_ = 0;   // of genes 9 to 16
};
