#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "lab/core/key_merge.h"
#include "lab/core/shard_files.h"
#include "lab/core/study_schema.h"

// A shard's shard-visits.csv, read setting after setting as a stream of sorted (key, count)
// entries, never whole: each row must name a setting not before the one read, a key of its
// table in ascending order and a count of at least 0, and a setting's counts must add up to
// the shard's evaluations of it. Anything else throws EMergeError (Broken) at the line.
class TShardVisitRows {
  public:
    explicit TShardVisitRows(const std::filesystem::path& path);

    // The rows of the setting, on a table of so many items, whose counts add up to evaluations;
    // read through before the next setting's are asked for.
    std::unique_ptr<TKeySource> Setting(std::int64_t setting, int items, std::uint64_t evaluations);
    // No row after the last setting's.
    void ExpectEnd();

  private:
    class TSettingRows;
    bool Peek();  // whether a row is waiting in next_

    TShardRows<TShardVisitRow> rows_;
    std::optional<TShardVisitRow> next_;
    bool ended_ = false;
};
