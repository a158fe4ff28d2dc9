#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "lab/core/instance.h"
#include "lab/core/output_file.h"
#include "lab/core/records.h"
#include "lab/core/study_schema.h"
#include "lab/core/visit_tally.h"

// visits.csv of a study, and a shard's shard-visits.csv, written setting after setting from
// the visits of its runs (or of its shards, in merge).
//
// Where every table has at most MostListedItems items, visits.csv lists every selection of
// each setting by its number, as it always did. Otherwise it has the most-visited shape
// (study_schema.h): a setting of a listed table lists every selection in ascending key and a
// row `others` of 0; one of a larger table its MostVisitedRows most visited selections and a
// row `others` with the visits of the rest, its exact totals summed in a TVisitTally within
// the budget, its pieces in the hidden folder VisitPiecesFolder of the study's folder. A
// shard of such a study also lists in shard-visits.csv every selection its runs visited, per
// setting in ascending key.
class TStudyVisits {
  public:
    // threads: how many may sum a setting's visits held in memory at once (0: the cores).
    TStudyVisits(const std::vector<TLabInstance>& instances, EVariantColumns variants,
                 const std::filesystem::path& folder, bool shard, std::size_t budget, int threads);
    ~TStudyVisits();

    EVisitShape Shape() const { return shape_; }

    void Begin(std::size_t setting, const TStudySetting& cells, const TLabInstance& instance);
    // A run's counts: by key for a listed instance, else the keys it visited.
    void Add(const TVisits& visits);
    void Add(TKeyCounts counts);
    // Writes the setting's rows.
    void End();

    // Closes the files; the digests of visits.csv and of shard-visits.csv (empty where the
    // study writes none).
    void Close();
    const std::string& Digest() const { return visits_.Digest(); }
    std::optional<std::string> ShardDigest() const;

  private:
    void WriteEverySelection();
    void WriteListedMostVisited();
    void WriteMostVisited();
    std::vector<TKeyCount> MostVisitedOnThreads(std::size_t parts, std::uint64_t& others);
    // The rows of the most visited, in their order, made on threads where there are many.
    std::string MostVisitedText(const std::vector<TKeyCount>& kept) const;
    void AddShardRow(TSelectionBits key, std::uint64_t count);

    EVisitShape shape_;
    EVariantColumns variants_;
    std::filesystem::path pieces_;
    std::size_t budget_;
    unsigned threads_;
    TOutputFile visits_;
    std::optional<TOutputFile> shardVisits_;
    std::string shardRows_;
    std::size_t setting_ = 0;
    TStudySetting cells_;
    const TLabInstance* instance_ = nullptr;
    TVisits counts_;                      // a listed instance's, by key
    std::unique_ptr<TVisitTally> tally_;  // a larger one's
    std::jthread freeing_;                // gives the last setting's counts back meanwhile
};

// The hidden folder in a study's folder where the visits' pieces wait while a setting is
// summed; removed after every setting and whatever happens.
inline constexpr const char* VisitPiecesFolder = ".visit-pieces";
