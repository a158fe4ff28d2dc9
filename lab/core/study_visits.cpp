#include "lab/core/study_visits.h"

#include "lab/core/csv_rows.h"
#include "lab/core/selection_text.h"
#include "lab/core/visit_rows.h"

namespace {

// shard-visits.csv goes to its file in pieces of about this many bytes.
constexpr std::size_t ShardRowsBytes = std::size_t{1} << 20;

}  // namespace

TStudyVisits::TStudyVisits(const std::vector<TLabInstance>& instances, EVariantColumns variants,
                           const std::filesystem::path& folder, bool shard, std::size_t budget)
    : shape_(VisitShapeOf(instances)),
      variants_(variants),
      pieces_(folder / VisitPiecesFolder),
      budget_(budget),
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
    TMostVisited most(MostVisitedRows);
    tally_->Drain([&](const TKeyCount& entry) {
        most.Add(entry);
        AddShardRow(entry.Key, entry.Count);
    });
    std::string rows;
    const TColumns<TMostVisitedRow>& columns = MostVisitedColumns(variants_);
    for (const TKeyCount& entry : most.Rows()) {
        AppendCsvRow(rows, columns, MostVisitedRowOf(cells_, *instance_, entry));
    }
    AppendCsvRow(rows, columns, OthersRowOf(cells_, most.Others()));
    visits_ << rows;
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
