/*
 * Hands out shard-visits.csv as one key source per setting, all drawing on the same open file. The
 * row read ahead waits in next_, so the row that ends one setting is still there for the source of
 * the next. A source refers back to its TShardVisitRows, which must outlive it and stay where it
 * is.
 */
#include "lab/core/shard_visits.h"

#include "lab/core/selection_text.h"

class TShardVisitRows::TSettingRows final : public TKeySource {
  public:
    TSettingRows(TShardVisitRows& file, std::int64_t setting, int items, std::uint64_t evaluations)
        : file_(file), setting_(setting), items_(items), evaluations_(evaluations) {}

    bool Next(TKeyCount& entry) override {
        if (done_) {
            return false;
        }
        if (!file_.Peek() || file_.next_->Setting != setting_) {
            // The setting's rows are through: the next must be of a later one, and these must
            // count every individual.
            done_ = true;
            // A setting without rows gets here with sum_ at 0 and passes only if 0 evaluations are
            // due.
            if ((file_.next_ && file_.next_->Setting < setting_) || sum_ != evaluations_) {
                file_.rows_.Fail();
            }
            return false;
        }
        const TShardVisitRow row = *file_.next_;
        file_.next_.reset();
        const auto key = SelectionKeyOfText(row.Key, items_);
        // sum_ never exceeds evaluations_, so the subtraction cannot wrap: with 90 of 100 counted,
        // a count of 11 is refused. The test for a negative count has to come before the cast.
        if (!key || (last_ && *key <= *last_) || row.Count < 0 ||
            static_cast<std::uint64_t>(row.Count) > evaluations_ - sum_) {
            file_.rows_.Fail();
        }
        last_ = *key;
        sum_ += static_cast<std::uint64_t>(row.Count);
        entry = {*key, static_cast<std::uint64_t>(row.Count)};
        return true;
    }

  private:
    TShardVisitRows& file_;
    std::int64_t setting_;
    int items_;
    std::uint64_t evaluations_;
    std::uint64_t sum_ = 0;
    std::optional<TSelectionBits> last_;
    bool done_ = false;
};

TShardVisitRows::TShardVisitRows(const std::filesystem::path& path)
    : rows_(path, ShardVisitColumns()) {}

bool TShardVisitRows::Peek() {
    if (!next_ && !ended_) {
        next_ = rows_.Next();
        ended_ = !next_;
    }
    return next_.has_value();
}

std::unique_ptr<TKeySource> TShardVisitRows::Setting(std::int64_t setting, int items,
                                                     std::uint64_t evaluations) {
    return std::make_unique<TSettingRows>(*this, setting, items, evaluations);
}

void TShardVisitRows::ExpectEnd() {
    if (Peek()) {
        rows_.Fail();
    }
}
