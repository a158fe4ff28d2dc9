#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "lab/core/key_merge.h"
#include "lab/core/records.h"

// The exact visits of one setting's selections beyond MostListedItems items, added up from
// the runs' lists (each sorted by key) within a fixed memory budget whatever the study's size.
//
// The lists are held as they come, and merged as they come too, two at a time, each with one
// that stands for as many runs or more, up to an eighth of the budget (so that few are held,
// each selection once in each, and the end has little left to merge). When they would outgrow
// the budget, they are merged into a sorted piece on disk (visit_pieces.h) in a hidden folder
// of the study's own, and memory starts empty; 64 pieces of one level are merged into one of the
// next, so that few are ever open at once. At the end one k-way merge of the pieces and the lists
// gives every selection's total in ascending key, and the pieces go; where nothing went to disk,
// ranges of keys can be merged on threads of their own.
class TVisitTally {
  public:
    // The pieces go into `pieces`, made when the first is needed; `budget` bytes of lists are
    // held in memory at most (a list larger than that on its own goes to disk at once).
    TVisitTally(std::filesystem::path pieces, std::size_t budget);
    // Removes the pieces and their folder, whatever happened.
    ~TVisitTally();
    TVisitTally(const TVisitTally&) = delete;
    TVisitTally& operator=(const TVisitTally&) = delete;

    // A list of keys in ascending order, each once; several lists may name the same key.
    void Add(TKeyCounts counts);

    // Hands every selection's total to `each`, each key once in ascending order; then the
    // tally is empty and its pieces are removed.
    template <class F>
    void Drain(F&& each) {
        {
            const std::vector<std::unique_ptr<TKeySource>> sources = Sources();
            MergeKeySources(sources, each);
        }
        Empty();
    }

    // Whether everything is still in memory, and then bounds that split the keys held into
    // `parts` ranges of about as many entries each, ascending, the first 0 and the last past
    // every key.
    bool InMemory() const { return pieces_.empty(); }
    std::vector<TSelectionBits> SplitKeys(std::size_t parts) const;
    std::size_t Entries() const { return held_; }

    // In memory only: every selection's total with a key from `from` to before `to`, in
    // ascending key; it may run for several ranges at once. Empty(), or the tally's end, frees
    // the lists after them.
    template <class F>
    void DrainRange(TSelectionBits from, TSelectionBits to, F&& each) const {
        MergeKeyLists(RangeLists(from, to), each);
    }
    void Empty();

    // How many pieces went to disk so far (for the tests of the budget).
    std::size_t PiecesWritten() const { return written_; }

  private:
    struct TPiece {
        std::filesystem::path Path;
        int Level = 0;
    };
    struct THeld {
        TKeyCounts List;
        std::size_t Runs = 1;  // how many runs' lists were merged into it
    };

    static std::size_t BytesOf(std::size_t entries) { return entries * sizeof(TKeyCount); }
    // The pieces and the lists, each a source.
    std::vector<std::unique_ptr<TKeySource>> Sources() const;
    std::vector<std::span<const TKeyCount>> RangeLists(TSelectionBits from,
                                                       TSelectionBits to) const;
    // Merges the last two lists held into one.
    void MergeLast();
    void Spill();
    void MergePieces();
    std::filesystem::path NewPiece();
    void RemovePieces() noexcept;

    std::filesystem::path folder_;
    std::size_t budget_;

    std::vector<THeld> lists_;  // their Runs falling towards the end
    std::size_t held_ = 0;      // entries lists_ has room for
    std::vector<TPiece> pieces_;
    std::size_t written_ = 0;
};

// The default memory budget of a tally: 32 MiB, two million entries.
inline constexpr std::size_t DefaultVisitBudget = std::size_t{32} << 20;
