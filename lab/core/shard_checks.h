#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lab/core/instance.h"
#include "lab/core/records.h"
#include "lab/core/study_plan.h"
#include "lab/core/study_schema.h"

// What merge checks of a shard beyond the form of its files (merge.h).

// The shard's meta.json as a document; throws EMergeError (Broken, at the line) for text that
// is no single JSON document.
nlohmann::json ShardMeta(const std::filesystem::path& file, const std::string& text);

// Every data file as the shard wrote it, by the digests its meta.json lists: one changed by
// hand or damaged on its way would merge into a wrong study. Throws EMergeError (NoDigest,
// Digest) naming the file.
// shard-visits.csv is checked where the digests name it or the file lies.
void CheckShardDigests(const std::filesystem::path& folder, const nlohmann::json& meta);

// Throws EMergeError (NoDigest) unless the shard's meta.json names the digest of that file,
// which such a study's shard must hold (CheckShardDigests checked it against the file).
void RequireShardVisits(const std::filesystem::path& folder, const nlohmann::json& meta);

// What a run of the setting must be, whatever it drew: its optimum the instance's, its start
// state the seed's, its bests in order, a hit exactly when it reached the optimum, at the
// first generation holding it, and its first generation at each target below the optimum
// where its generations say. The column of the first rule broken (hit_generation for a
// target's), or nullptr.
const char* BrokenRunRule(const TRunRow& row, const TRunRecord& record, TFitness optimum,
                          std::uint32_t seed, const std::vector<TTarget>& targets = {TTarget{}});

// How many individuals the runs of shard k of so many have of the setting over all their
// generations: the sum its visits of the setting must reach.
std::uint64_t ShardEvaluations(const TStudyPlan& plan, const TSetting& setting, std::size_t k,
                               std::size_t shards);

// The runs of one shard to run again: count of its (setting, run) pairs chosen from the
// seed, as indexes setting × runs + run.
std::set<std::int64_t> RunsToReplay(const TStudyPlan& plan, std::size_t settings,
                                    std::int64_t shard, std::int64_t shards, std::int64_t count);

// Whether the run, run again on the setting from the seed rule's start state, gives exactly
// the record.
bool ReplaysAlike(const TLabInstance& instance, const TSetting& setting, const TStudyPlan& plan,
                  const TRunRecord& record);
