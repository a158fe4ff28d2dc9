#include "lab/core/visit_tally.h"

#include <algorithm>
#include <string>

#include "lab/core/key_merge.h"
#include "lab/core/output_file.h"
#include "lab/core/visit_pieces.h"

namespace {

// Pieces of one level merged into one of the next: at most this many are read at once.
constexpr std::size_t PiecesPerLevel = 64;
// A list merged from others holds at most this share of the budget.
constexpr std::size_t MergedShare = 8;

class TPieceSource final : public TKeySource {
  public:
    explicit TPieceSource(const std::filesystem::path& path) : reader_(path) {}
    bool Next(TKeyCount& entry) override { return reader_.Next(entry); }

  private:
    TPieceReader reader_;
};

}  // namespace

TVisitTally::TVisitTally(std::filesystem::path pieces, std::size_t budget)
    : folder_(std::move(pieces)), budget_(budget) {}

TVisitTally::~TVisitTally() {
    RemovePieces();
}

void TVisitTally::Add(TKeyCounts counts) {
    if (counts.empty()) {
        return;
    }
    // The lists held before this one are merged first, this one only when the next comes:
    // the end of a setting then finds its last lists as they came and merges them on threads
    // instead of on this one. A merge holds both lists and the merged one at once: only
    // within the budget. Merged lists stay below an eighth of it, so that memory freed by the
    // merges is of sizes the next lists can take up again.
    while (lists_.size() >= 2 && lists_[lists_.size() - 2].Runs <= lists_.back().Runs) {
        const std::size_t merging =
            lists_[lists_.size() - 2].List.capacity() + lists_.back().List.capacity();
        if (BytesOf(held_ + merging) > budget_ || BytesOf(merging) > budget_ / MergedShare) {
            break;
        }
        MergeLast();
    }
    held_ += counts.capacity();
    lists_.push_back({std::move(counts), 1});
    if (BytesOf(held_) > budget_) {
        Spill();
    }
}

void TVisitTally::MergeLast() {
    THeld second = std::move(lists_.back());
    lists_.pop_back();
    THeld& first = lists_.back();
    TKeyCounts merged = MergeTwoLists(first.List, second.List);
    // A merge of lists that share keys leaves room unused: that room counts against the budget
    // too, unless giving it back is cheap beside the merge (it costs one more copy).
    if (merged.capacity() - merged.size() > merged.size() / 8) {
        merged.shrink_to_fit();
    }
    held_ = held_ - first.List.capacity() - second.List.capacity() + merged.capacity();
    first.List = std::move(merged);
    first.Runs += second.Runs;
}

std::vector<TSelectionBits> TVisitTally::SplitKeys(std::size_t parts) const {
    // Keys at even steps through every list, their quantiles the bounds.
    std::vector<TSelectionBits> samples;
    const std::size_t step = std::max<std::size_t>(1, held_ / (parts * 64));
    for (const THeld& held : lists_) {
        const TKeyCounts& list = held.List;
        for (std::size_t i = 0; i < list.size(); i += step) {
            samples.push_back(list[i].Key);
        }
    }
    std::sort(samples.begin(), samples.end());
    std::vector<TSelectionBits> bounds = {0};
    for (std::size_t p = 1; p < parts && !samples.empty(); ++p) {
        const TSelectionBits bound = samples[p * samples.size() / parts];
        if (bound > bounds.back()) {
            bounds.push_back(bound);
        }
    }
    bounds.push_back(~TSelectionBits{0});
    return bounds;
}

std::vector<std::span<const TKeyCount>> TVisitTally::RangeLists(TSelectionBits from,
                                                                TSelectionBits to) const {
    std::vector<std::span<const TKeyCount>> lists;
    const auto before = [](const TKeyCount& entry, TSelectionBits key) { return entry.Key < key; };
    for (const THeld& held : lists_) {
        const TKeyCounts& list = held.List;
        const auto first = std::lower_bound(list.begin(), list.end(), from, before);
        const auto end = std::lower_bound(first, list.end(), to, before);
        lists.emplace_back(first, end);
    }
    return lists;
}

std::filesystem::path TVisitTally::NewPiece() {
    std::filesystem::create_directories(folder_);
    return folder_ / ("piece-" + std::to_string(written_++));
}

void TVisitTally::Spill() {
    std::vector<std::unique_ptr<TKeySource>> sources;
    for (const THeld& held : lists_) {
        sources.push_back(std::make_unique<TListSource>(held.List));
    }
    TPiece piece{NewPiece(), 0};
    TPieceWriter writer(piece.Path);
    MergeKeySources(sources, [&](const TKeyCount& entry) { writer.Add(entry); });
    writer.Close();
    sources.clear();
    std::vector<THeld>().swap(lists_);
    held_ = 0;
    pieces_.push_back(std::move(piece));
    MergePieces();
}

void TVisitTally::MergePieces() {
    // The pieces stand in levels that fall towards the end of the list.
    while (pieces_.size() >= PiecesPerLevel) {
        const auto first = pieces_.end() - static_cast<std::ptrdiff_t>(PiecesPerLevel);
        const int level = first->Level;
        if (std::any_of(first, pieces_.end(), [&](const TPiece& p) { return p.Level != level; })) {
            return;
        }
        TPiece merged{NewPiece(), level + 1};
        {
            std::vector<std::unique_ptr<TKeySource>> sources;
            for (auto piece = first; piece != pieces_.end(); ++piece) {
                sources.push_back(std::make_unique<TPieceSource>(piece->Path));
            }
            TPieceWriter writer(merged.Path);
            MergeKeySources(sources, [&](const TKeyCount& entry) { writer.Add(entry); });
            writer.Close();
        }
        for (auto piece = first; piece != pieces_.end(); ++piece) {
            std::filesystem::remove(piece->Path);
        }
        pieces_.erase(first, pieces_.end());
        pieces_.push_back(std::move(merged));
    }
}

std::vector<std::unique_ptr<TKeySource>> TVisitTally::Sources() const {
    std::vector<std::unique_ptr<TKeySource>> sources;
    for (const TPiece& piece : pieces_) {
        sources.push_back(std::make_unique<TPieceSource>(piece.Path));
    }
    for (const THeld& held : lists_) {
        sources.push_back(std::make_unique<TListSource>(held.List));
    }
    return sources;
}

void TVisitTally::Empty() {
    std::vector<THeld>().swap(lists_);
    held_ = 0;
    RemovePieces();
}

void TVisitTally::RemovePieces() noexcept {
    if (written_ > 0) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    pieces_.clear();
}
