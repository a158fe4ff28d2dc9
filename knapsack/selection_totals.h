#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "ga/individual.h"

// The packed items' total weight and value of a selection of n items (1 to 50) whose numbers
// are fixed: item i is packed when gene i is 1; genes after n are not read. The items go in
// groups of eight, and each group's 256 ways of packing have their totals worked out at once,
// so that a selection's totals are one look-up per group (at most seven, 28 KiB of tables
// that stay in the cache) instead of one multiplication per item.
//
// Safe to share between threads once made: it never changes.
class TSelectionTotals {
  public:
    struct TTotals {
        TFitness Weight = 0;
        TFitness Value = 0;
    };

    // As many weights as values, at most MaxGeneCount of them (the caller checks).
    TSelectionTotals(std::span<const std::int32_t> weights, std::span<const std::int32_t> values);

    // The totals; `others` gets a bit for any gene of the items that is neither 0 nor 1 (such
    // a gene packs nothing).
    TTotals Of(const TIndividual& selection, std::uint64_t& others) const {
        TTotals totals;
        for (std::size_t group = 0; group < groups_.size(); ++group) {
            const std::uint64_t word = Word(selection, group);
            const std::uint64_t high = word & ~OnesInBytes;
            others |= high;
            // Every byte 0 or 1: the group's key is their lowest bits, gathered by one
            // multiplication (no two products meet, so nothing carries into the top byte);
            // otherwise only the bytes that are exactly 1.
            const std::uint64_t ones = high == 0 ? word : ExactOnes(word);
            const TTotals& add = groups_[group][(ones * GatherBits) >> 56];
            totals.Weight += add.Weight;
            totals.Value += add.Value;
        }
        return totals;
    }

    // The totals of the items whose bits are set, item i as bit i - 1 and no bit beyond the
    // items (as GeneBitsOf gives them): one look-up per group by the bits' byte.
    TTotals OfBits(std::uint64_t ones) const {
        TTotals totals;
        for (std::size_t group = 0; group < groups_.size(); ++group) {
            const TTotals& add = groups_[group][(ones >> (8 * group)) & 0xFF];
            totals.Weight += add.Weight;
            totals.Value += add.Value;
        }
        return totals;
    }

  private:
    static constexpr std::uint64_t OnesInBytes = 0x0101010101010101;
    static constexpr std::uint64_t GatherBits = 0x0102040810204080;  // byte i's bit 0 to bit 56 + i

    // Genes 8·group + 1 on of the items, gene 8·group + 1 + i in byte i (counted from the
    // lowest); the bytes after the last item are 0.
    std::uint64_t Word(const TIndividual& selection, std::size_t group) const {
        std::uint64_t word = 0;
        const std::size_t first = 8 * group;
        if constexpr (std::endian::native == std::endian::little) {
            if (first + 8 <= selection.Genes.size()) {
                std::memcpy(&word, selection.Genes.data() + first, sizeof word);
            } else {
                std::memcpy(&word, selection.Genes.data() + first, selection.Genes.size() - first);
            }
        } else {
            for (std::size_t i = 0; i < 8 && first + i < selection.Genes.size(); ++i) {
                word |= std::uint64_t{selection.Genes[first + i]} << (8 * i);
            }
        }
        return word & masks_[group];
    }
    // 1 in each byte that is exactly 1, 0 in every other.
    static std::uint64_t ExactOnes(std::uint64_t word);

    std::vector<std::array<TTotals, 256>> groups_;
    std::vector<std::uint64_t> masks_;  // the bytes of each group that are items
};
