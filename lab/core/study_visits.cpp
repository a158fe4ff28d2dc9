#include "lab/core/study_visits.h"

#include <algorithm>
#include <exception>
#include <thread>

#include "lab/core/csv_rows.h"
#include "lab/core/selection_text.h"
#include "lab/core/visit_rows.h"

namespace {

// shard-visits.csv goes to its file in pieces of about this many bytes.
constexpr std::size_t ShardRowsBytes = std::size_t{1} << 20;
// Summing a setting's visits on threads pays from so many selections held, on so many at most.
constexpr std::size_t ThreadEntries = std::size_t{1} << 17;
constexpr std::size_t MostThreads = 16;
// The rows of the most visited are written on threads in pieces of so many.
constexpr std::size_t RowsPerPiece = 250;

// Runs each(0) to each(count - 1) on threads of their own, all at once, and rethrows the
// first failure once all have ended.
template <class F>
void OnThreads(std::size_t count, F each) {
    std::vector<std::exception_ptr> failures(count);
    {
        std::vector<std::jthread> threads;
        for (std::size_t p = 0; p < count; ++p) {
            threads.emplace_back([&, p] {
                try {
                    each(p);
                } catch (...) {
                    failures[p] = std::current_exception();
                }
            });
        }
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

}  // namespace

TStudyVisits::TStudyVisits(const std::vector<TLabInstance>& instances, EVariantColumns variants,
                           const std::filesystem::path& folder, bool shard, std::size_t budget,
                           int threads)
    : shape_(VisitShapeOf(instances)),
      variants_(variants),
      pieces_(folder / VisitPiecesFolder),
      budget_(budget),
      threads_(threads > 0 ? static_cast<unsigned>(threads)
                           : std::max(1u, std::thread::hardware_concurrency())),
      visits_(folder / "visits.csv") {
    if (shape_ == EVisitShape::MostVisited) {
        visits_ << CsvHeader(MostVisitedColumns(variants_));
        if (shard) {
            shardVisits_.emplace(folder / ShardVisitsFile);
            *shardVisits_ << CsvHeader(ShardVisitColumns());
        }
    } else {
        visits_ << CsvHeader(VisitColumns(variants_));
    }
}

TStudyVisits::~TStudyVisits() = default;

void TStudyVisits::Begin(std::size_t setting, const TStudySetting& cells,
                         const TLabInstance& instance) {
    setting_ = setting;
    cells_ = cells;
    instance_ = &instance;
    counts_ = VisitsOf(instance);
    tally_.reset();
    if (!instance.Listed()) {
        tally_ = std::make_unique<TVisitTally>(pieces_, budget_);
    }
}

void TStudyVisits::Add(const TVisits& visits) {
    for (std::size_t key = 0; key < visits.size() && key < counts_.size(); ++key) {
        counts_[key] += visits[key];
    }
}

void TStudyVisits::Add(TKeyCounts counts) {
    if (tally_) {
        tally_->Add(std::move(counts));
        return;
    }
    for (const TKeyCount& entry : counts) {
        if (entry.Key < counts_.size()) {
            counts_[static_cast<std::size_t>(entry.Key)] += entry.Count;
        }
    }
}

void TStudyVisits::End() {
    if (shape_ == EVisitShape::EverySelection) {
        WriteEverySelection();
    } else if (tally_) {
        WriteMostVisited();
    } else {
        WriteListedMostVisited();
    }
    if (shardVisits_) {
        *shardVisits_ << shardRows_;
        shardRows_.clear();
    }
    tally_.reset();
}

void TStudyVisits::WriteEverySelection() {
    std::string rows;
    auto row = RowOfSetting<TVisitRow>(cells_);
    for (std::size_t key = 0; key < counts_.size(); ++key) {
        row.Selection = static_cast<std::int64_t>(key);
        row.Visits = static_cast<std::int64_t>(counts_[key]);
        AppendCsvRow(rows, VisitColumns(variants_), row);
    }
    visits_ << rows;
}

void TStudyVisits::WriteListedMostVisited() {
    std::string rows;
    const TColumns<TMostVisitedRow>& columns = MostVisitedColumns(variants_);
    for (std::size_t key = 0; key < counts_.size(); ++key) {
        const TKeyCount entry{key, counts_[key]};
        AppendCsvRow(rows, columns, MostVisitedRowOf(cells_, *instance_, entry));
        if (entry.Count > 0) {
            AddShardRow(entry.Key, entry.Count);
        }
    }
    AppendCsvRow(rows, columns, OthersRowOf(cells_, 0));
    visits_ << rows;
}

void TStudyVisits::WriteMostVisited() {
    // A shard's rows of every selection go to its file in key order, through one merge; so do
    // counts that went to disk. Counts held in memory are summed in ranges of keys at once.
    const std::size_t parts =
        shardVisits_ || !tally_->InMemory() || tally_->Entries() < ThreadEntries ? 1 : threads_;
    std::uint64_t others = 0;
    std::vector<TKeyCount> kept;
    if (parts > 1) {
        kept = MostVisitedOnThreads(std::min<std::size_t>(parts, MostThreads), others);
    } else {
        TMostVisited most(MostVisitedRows);
        tally_->Drain([&](const TKeyCount& entry) {
            most.Add(entry);
            AddShardRow(entry.Key, entry.Count);
        });
        most.Settle();
        kept = most.Rows();
        others = most.Others();
    }
    visits_ << MostVisitedText(kept);
    visits_ << CsvRow(MostVisitedColumns(variants_), OthersRowOf(cells_, others));
    if (parts > 1) {
        // Giving the counts' memory back takes a while, and while it does every thread of the
        // process that needs a new page waits: it goes on beside the rest of the study.
        freeing_ = std::jthread([tally = std::move(tally_)]() mutable { tally.reset(); });
    }
}

std::string TStudyVisits::MostVisitedText(const std::vector<TKeyCount>& kept) const {
    const TColumns<TMostVisitedRow>& columns = MostVisitedColumns(variants_);
    const std::size_t pieces = (kept.size() + RowsPerPiece - 1) / RowsPerPiece;
    std::vector<std::string> texts(pieces);
    const auto write = [&](std::size_t piece) {
        const std::size_t end = std::min(kept.size(), (piece + 1) * RowsPerPiece);
        for (std::size_t k = piece * RowsPerPiece; k < end; ++k) {
            AppendCsvRow(texts[piece], columns, MostVisitedRowOf(cells_, *instance_, kept[k]));
        }
    };
    const std::size_t threads = std::min<std::size_t>({pieces, threads_, MostThreads});
    if (threads > 1) {
        // Piece p on thread p % threads: the pieces are alike, so each thread gets its share.
        OnThreads(threads, [&](std::size_t t) {
            for (std::size_t piece = t; piece < pieces; piece += threads) {
                write(piece);
            }
        });
    } else {
        for (std::size_t piece = 0; piece < pieces; ++piece) {
            write(piece);
        }
    }
    std::string text;
    for (const std::string& piece : texts) {
        text += piece;
    }
    return text;
}

std::vector<TKeyCount> TStudyVisits::MostVisitedOnThreads(std::size_t parts,
                                                          std::uint64_t& others) {
    const std::vector<TSelectionBits> bounds = tally_->SplitKeys(parts);
    std::vector<TMostVisited> most(bounds.size() - 1, TMostVisited(MostVisitedRows));
    OnThreads(most.size(), [&](std::size_t p) {
        // Each thread adds to its own: the parts side by side in memory share cache lines, and
        // adding to them at once would pass those lines from core to core at every entry.
        TMostVisited part(MostVisitedRows);
        tally_->DrainRange(bounds[p], bounds[p + 1],
                           [&](const TKeyCount& entry) { part.Add(entry); });
        part.Settle();
        most[p] = std::move(part);
    });
    return TMostVisited::RowsOf(most, others);
}

void TStudyVisits::AddShardRow(TSelectionBits key, std::uint64_t count) {
    if (!shardVisits_) {
        return;
    }
    const TShardVisitRow row{static_cast<std::int64_t>(setting_),
                             SelectionKeyText(key, instance_->ItemCount()),
                             static_cast<std::int64_t>(count)};
    AppendCsvRow(shardRows_, ShardVisitColumns(), row);
    if (shardRows_.size() >= ShardRowsBytes) {
        *shardVisits_ << shardRows_;
        shardRows_.clear();
    }
}

void TStudyVisits::Close() {
    if (freeing_.joinable()) {
        freeing_.join();
    }
    visits_.Close();
    if (shardVisits_) {
        shardVisits_->Close();
    }
}

std::optional<std::string> TStudyVisits::ShardDigest() const {
    if (!shardVisits_) {
        return std::nullopt;
    }
    return shardVisits_->Digest();
}
