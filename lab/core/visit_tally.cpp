#include "lab/core/visit_tally.h"

#include <algorithm>
#include <string>

#include "lab/core/key_merge.h"
#include "lab/core/output_file.h"
#include "lab/core/visit_pieces.h"

namespace {

// Pieces of one level merged into one of the next: at most this many are read at once.
constexpr std::size_t PiecesPerLevel = 64;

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
    held_ += counts.size();
    lists_.push_back(std::move(counts));
    while (lists_.size() >= 2 && lists_[lists_.size() - 2].size() < 2 * lists_.back().size()) {
        // The merged list is held beside the two until they go.
        if (BytesOf(held_ + lists_[lists_.size() - 2].size() + lists_.back().size()) > budget_) {
            break;
        }
        MergeTop();
    }
    if (BytesOf(held_) > budget_) {
        Spill();
    }
}

void TVisitTally::MergeTop() {
    TKeyCounts top = std::move(lists_.back());
    lists_.pop_back();
    TKeyCounts merged = MergeKeyLists(lists_.back(), top);
    held_ -= lists_.back().size() + top.size();
    held_ += merged.size();
    lists_.back() = std::move(merged);
}

std::filesystem::path TVisitTally::NewPiece() {
    std::filesystem::create_directories(folder_);
    return folder_ / ("piece-" + std::to_string(written_++));
}

void TVisitTally::Spill() {
    std::vector<std::unique_ptr<TKeySource>> sources;
    for (const TKeyCounts& list : lists_) {
        sources.push_back(std::make_unique<TListSource>(list));
    }
    TPiece piece{NewPiece(), 0};
    TPieceWriter writer(piece.Path);
    MergeKeySources(sources, [&](const TKeyCount& entry) { writer.Add(entry); });
    writer.Close();
    sources.clear();
    std::vector<TKeyCounts>().swap(lists_);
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

void TVisitTally::Drain(const std::function<void(const TKeyCount&)>& each) {
    {
        std::vector<std::unique_ptr<TKeySource>> sources;
        for (const TPiece& piece : pieces_) {
            sources.push_back(std::make_unique<TPieceSource>(piece.Path));
        }
        for (const TKeyCounts& list : lists_) {
            sources.push_back(std::make_unique<TListSource>(list));
        }
        MergeKeySources(sources, each);
    }
    std::vector<TKeyCounts>().swap(lists_);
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
