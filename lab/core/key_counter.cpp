/*
 * Manages the size of the counting table and empties it into a sorted list. Growing doubles the
 * slots and places every word anew, since a key's slot depends on the table's size. Taking the
 * counts gathers the words in use, sorts them by key and adds what ran over into the side list,
 * which leaves the table empty but at its grown size.
 */
#include "lab/core/key_counter.h"

#include <algorithm>
#include <array>

namespace {

// 1,024 slots to begin with (8 KiB): a short run never grows the table.
constexpr int FirstBits = 10;

}  // namespace

// Sorts the slots in use by their keys, least significant digit first (11 bits a pass), as
// fast as a few passes over them for the tens of thousands of keys of a run.
void TKeyCounter::SortWords() {
    constexpr int DigitBits = 11;
    constexpr std::size_t Digits = std::size_t{1} << DigitBits;
    scratch_.resize(words_.size());
    for (int shift = 0; shift < KeyBits; shift += DigitBits) {
        // The last pass must stop at the key's own bits: with 50 of them the passes start at 0,
        // 11, 22, 33 and 44, and the fifth takes 6 bits, or the counts above would be sorted by
        // too.
        const std::uint64_t mask = (std::uint64_t{1} << std::min(DigitBits, KeyBits - shift)) - 1;
        std::array<std::size_t, Digits> starts{};
        for (const std::uint64_t word : words_) {
            ++starts[(word >> shift) & mask];
        }
        std::size_t sum = 0;
        for (std::size_t& start : starts) {
            const std::size_t count = start;
            start = sum;
            sum += count;
        }
        // Going through the words in order keeps equal digits as the earlier passes left them, on
        // which the whole sort rests.
        for (const std::uint64_t word : words_) {
            scratch_[starts[(word >> shift) & mask]++] = word;
        }
        words_.swap(scratch_);
    }
}

TKeyCounter::TKeyCounter() {
    static_assert(MaxTableItems <= KeyBits, "every key of a table fits the slot's key bits");
    Reset(FirstBits);
}

void TKeyCounter::Reset(int bits) {
    slots_.assign(std::size_t{1} << bits, 0);
    size_ = 0;
    mask_ = slots_.size() - 1;
    shift_ = 64 - bits;
}

void TKeyCounter::Grow() {
    std::vector<std::uint64_t> old;
    old.swap(slots_);
    // One bit more than now: with 1,024 slots the shift is 54, which gives 11 bits and 2,048
    // slots.
    Reset(64 - shift_ + 1);
    for (const std::uint64_t word : old) {
        if (word != 0) {
            std::size_t slot = SlotOf(word & KeyMask);
            while (slots_[slot] != 0) {
                slot = (slot + 1) & mask_;
            }
            slots_[slot] = word;
            ++size_;
        }
    }
}

void TKeyCounter::Clear() {
    if (size_ > 0) {
        std::fill(slots_.begin(), slots_.end(), 0);
        size_ = 0;
    }
    overflow_.clear();
}

TKeyCounts TKeyCounter::Take() {
    words_.clear();
    for (std::uint64_t& word : slots_) {
        if (word != 0) {
            words_.push_back(word);
            word = 0;
        }
    }
    size_ = 0;
    SortWords();
    std::sort(overflow_.begin(), overflow_.end(),
              [](const TKeyCount& a, const TKeyCount& b) { return a.Key < b.Key; });
    TKeyCounts counts;
    counts.reserve(words_.size());
    auto more = overflow_.begin();
    for (const std::uint64_t word : words_) {
        TKeyCount entry{word & KeyMask, word >> KeyBits};
        // A key added 16,384 times has 16,383 in the list and 1 in its slot; it may be listed
        // several times.
        for (; more != overflow_.end() && more->Key == entry.Key; ++more) {
            entry.Count += more->Count;
        }
        counts.push_back(entry);
    }
    overflow_.clear();
    return counts;
}
