#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "ga/generation.h"
#include "knapsack/item_table.h"

// The values of selections of the ten items, kept for exactly as long as the table's texts
// stay unchanged (its Revision). Value gives what SelectionValue gives, with the same failure
// at the same point: every number it has not read yet since the last change is read from the
// table in SelectionValue's order, and a refused text is never kept, so it is read and
// refused again by every later evaluation that packs it.
//
// Once every cell and the capacity have been read without a failure, nothing can fail any
// more until the next change, and the values of all 1,024 selections are worked out at once;
// from then on a value is one look-up. Selections with a gene other than 0 or 1 among genes
// 1 to 10 are valued the plain way.
//
// Not for use from several threads at once: the program has only one.
class TSelectionMemo {
  public:
    static constexpr int SelectionCount = 1 << ItemCount;
    using TValues = std::array<TFitness, SelectionCount>;

    explicit TSelectionMemo(const TItemTable& table);

    TFitness Value(const TIndividual& selection) { return ValueOf(selection, Key(selection)); }

    // Every selection's value, indexed by Key, once every text has been read without a
    // failure; none before. They hold while the table stays as it is: for use within one
    // command, which nothing can interrupt to change the table.
    const TValues* AllValues() const { return complete_ ? &values_ : nullptr; }

    // Genes 1 to 10 as a number, gene i as bit i - 1; -1 when one of them is neither 0 nor 1.
    static int Key(const TIndividual& selection) {
        if constexpr (std::endian::native == std::endian::little) {
            // Genes 1 to 8 as the bytes of one word, lowest first, and genes 9 and 10.
            std::uint64_t low = 0;
            std::uint16_t high = 0;
            std::memcpy(&low, selection.Genes.data(), sizeof low);
            std::memcpy(&high, selection.Genes.data() + sizeof low, sizeof high);
            constexpr std::uint64_t ones = 0x0101010101010101u;
            if (((low | high) & ~ones) != 0) {
                return -1;
            }
            // Each byte's bit 0 lands in the top byte, byte i at bit i: distinct powers of
            // two, so nothing carries.
            const auto bits = static_cast<unsigned>((low * 0x0102040810204080u) >> 56);
            return static_cast<int>(bits | (high & 1u) << 8 | (high >> 8 & 1u) << 9);
        } else {
            return KeyGeneByGene(selection);
        }
    }
    static int KeyGeneByGene(const TIndividual& selection) {
        unsigned key = 0;
        unsigned seen = 0;  // any bit above bit 0 means a gene other than 0 or 1
        for (std::size_t i = 0; i < ItemCount; ++i) {
            const unsigned gene = selection.Genes[i];
            key |= gene << i;
            seen |= gene;
        }
        return seen > 1 ? -1 : static_cast<int>(key);
    }

  private:
    static constexpr std::size_t CapacitySlot = 2 * ItemCount;
    static constexpr std::uint32_t AllNumbers = (1u << (CapacitySlot + 1)) - 1;

    TFitness ValueOf(const TIndividual& selection, int key) {
        if (key >= 0 && complete_ && table_.Revision() == revision_) {
            return values_[static_cast<std::size_t>(key)];
        }
        return ValueAfresh(selection, key);
    }
    TFitness ValueAfresh(const TIndividual& selection, int key);
    void ForgetIfChanged();
    std::int32_t Number(std::size_t slot);
    TFitness Evaluate(const TIndividual& selection);
    void WorkOutAll();

    const TItemTable& table_;
    std::uint64_t revision_;   // the table's revision that everything kept was read at
    bool complete_ = false;    // values_ holds every selection's value
    std::uint32_t known_ = 0;  // bit s: numbers_[s] was read; slot 2 column + row, then capacity
    std::array<std::int32_t, 2 * ItemCount + 1> numbers_{};
    TValues values_;  // written whole before it is read
};
