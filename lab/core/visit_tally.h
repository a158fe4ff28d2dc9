#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

#include "lab/core/records.h"

// The exact visits of one setting's selections beyond MostListedItems items, added up from
// the runs' lists (each sorted by key) within a fixed memory budget whatever the study's size.
//
// The lists wait in a stack in which each is merged with the one below while that is less
// than twice its size, so that few and sorted lists are held and every entry is merged only
// some log2 times. When they would outgrow the budget, they are merged into a sorted piece on
// disk (visit_pieces.h) in a hidden folder of the study's own, and the stack starts empty; 64
// pieces of one level are merged into one of the next, so that few are ever open at once. At
// the end one k-way merge of the pieces and the stack gives every selection's total in
// ascending key, and the pieces go.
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
    void Drain(const std::function<void(const TKeyCount&)>& each);

    // How many pieces went to disk so far (for the tests of the budget).
    std::size_t PiecesWritten() const { return written_; }

  private:
    struct TPiece {
        std::filesystem::path Path;
        int Level = 0;
    };

    static std::size_t BytesOf(std::size_t entries) { return entries * sizeof(TKeyCount); }
    void MergeTop();
    void Spill();
    void MergePieces();
    std::filesystem::path NewPiece();
    void RemovePieces() noexcept;

    std::filesystem::path folder_;
    std::size_t budget_;
    std::vector<TKeyCounts> lists_;
    std::size_t held_ = 0;  // entries in lists_
    std::vector<TPiece> pieces_;
    std::size_t written_ = 0;
};

// The default memory budget of a tally: 16 MiB, a million entries.
inline constexpr std::size_t DefaultVisitBudget = std::size_t{16} << 20;
