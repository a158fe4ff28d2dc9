/*
 * Checks a shard for merge: that its meta.json parses, that its data files match the digests
 * listed there, that a run's figures agree with one another, and that a run comes out the same
 * when run again. The file checks throw EMergeError, while BrokenRunRule and ReplaysAlike return
 * their verdict to the caller. ShardEvaluations and RunsToReplay both take shard k of n to hold
 * the runs k, k + n, k + 2n and so on, and must keep to the same split.
 */
#include "lab/core/shard_checks.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "lab/core/json_text.h"
#include "lab/core/lab_run.h"
#include "lab/core/merge.h"
#include "lab/core/sha256.h"
#include "lab/core/study_writer.h"

namespace fs = std::filesystem;
using nlohmann::json;

json ShardMeta(const fs::path& file, const std::string& text) {
    try {
        return ParseJsonText(text);
    } catch (const EJsonText& error) {
        EMergeError broken(EMergeError::EKind::Broken, file);
        broken.Line = error.Line;
        throw broken;
    }
}

namespace {

bool NamesDigest(const json& digests, const char* name) {
    return digests.is_object() && digests.contains(name) && digests[name].is_string();
}

}  // namespace

void CheckShardDigests(const fs::path& folder, const json& meta) {
    // Without the key this is a null document, which NamesDigest turns down, so the first file
    // already throws NoDigest.
    const json digests = meta.value(ShardDigestsKey, json());
    std::vector<const char*> names = {"instance.json",        "runs.csv",    "runs.jsonl",
                                      "generations.csv",      "summary.csv", "visits.csv",
                                      "shard-generations.csv"};
    // Only a study with a table beyond 16 items writes it; wherever it is named or lies, it
    // must be as written.
    std::error_code ignored;
    if (NamesDigest(digests, ShardVisitsFile) || fs::exists(folder / ShardVisitsFile, ignored)) {
        names.push_back(ShardVisitsFile);
    }
    for (const char* name : names) {
        const fs::path path = folder / name;
        if (!NamesDigest(digests, name)) {
            throw EMergeError(EMergeError::EKind::NoDigest, path);
        }
        if (Sha256OfFile(path) != digests[name].get<std::string>()) {
            throw EMergeError(EMergeError::EKind::Digest, path);
        }
    }
}

void RequireShardVisits(const fs::path& folder, const json& meta) {
    if (!NamesDigest(meta.value(ShardDigestsKey, json()), ShardVisitsFile)) {
        throw EMergeError(EMergeError::EKind::NoDigest, folder / ShardVisitsFile);
    }
}

const char* BrokenRunRule(const TRunRow& row, const TRunRecord& record, TFitness optimum,
                          std::uint32_t seed, const std::vector<TTarget>& targets) {
    if (row.Optimum != optimum) {
        return "optimum";
    }
    if (record.StartState != StartState(seed, record.Run)) {
        return "start_state";
    }
    if (record.BestSoFar > optimum) {
        return "best_so_far";
    }
    if (record.FinalBest > record.BestSoFar) {
        return "final_best";
    }
    if (record.HitGeneration.has_value() != (record.BestSoFar == optimum)) {
        return "hit_generation";
    }
    TFitness soFar = std::numeric_limits<TFitness>::min();
    std::optional<std::int32_t> hit;
    for (std::size_t g = 0; g < record.Generations.size(); ++g) {
        const TGenerationRecord& at = record.Generations[g];
        if (at.BestSoFar < soFar || at.BestSoFar < at.PopulationBest || at.BestSoFar > optimum ||
            at.HoldsOptimum != (at.PopulationBest == optimum)) {
            return "best_so_far";
        }
        soFar = at.BestSoFar;
        if (!hit && at.HoldsOptimum) {
            hit = static_cast<std::int32_t>(g);
        }
    }
    // Two empty optionals compare equal, so a run that never held the optimum passes with no hit
    // recorded.
    if (hit != record.HitGeneration) {
        return "hit_generation";
    }
    // The empty() test comes first because back() on an empty vector is undefined; the final_best
    // check after it relies on it too.
    if (record.Generations.empty() || record.Generations.back().BestSoFar != record.BestSoFar) {
        return "best_so_far";
    }
    if (record.Generations.back().PopulationBest != record.FinalBest) {
        return "final_best";
    }
    const TTargetHits hits = TargetHitsOf(record, optimum, targets);
    // Starts at 1, as the optimum's own hit is settled above; with the default list of one target
    // nothing is compared here.
    for (std::size_t k = 1; k < targets.size() && k < MaxTargets; ++k) {
        if (row.TargetHits[k] != hits[k]) {
            return "hit_generation";
        }
    }
    return nullptr;
}

std::uint64_t ShardEvaluations(const TStudyPlan& plan, const TSetting& setting, std::size_t k,
                               std::size_t shards) {
    const auto runs = static_cast<std::uint64_t>(plan.Runs);
    // Rounds up the share of the runs from k on: 10 runs in 3 shards give shard 1 (10 - 1 + 2) / 3
    // = 3, the runs 1, 4 and 7. From k = runs on the shard has none, and the unsigned subtraction
    // would wrap.
    const std::uint64_t shardRuns = k < runs ? (runs - k + shards - 1) / shards : 0;
    return shardRuns * static_cast<std::uint64_t>(std::max(setting.Population, 0)) *
           (static_cast<std::uint64_t>(plan.Generations) + 1);
}

std::set<std::int64_t> RunsToReplay(const TStudyPlan& plan, std::size_t settings,
                                    std::int64_t shard, std::int64_t shards, std::int64_t count) {
    std::vector<std::int64_t> pairs;
    for (std::size_t s = 0; s < settings; ++s) {
        for (std::int64_t run = shard; run < plan.Runs; run += shards) {
            // With 10 runs, shard 1 of 3 has the pairs 1, 4, 7 in setting 0 and 11, 14, 17 in
            // setting 1.
            pairs.push_back(static_cast<std::int64_t>(s) * plan.Runs + run);
        }
    }
    // No more than there are pairs, or the loop below would never end; with no pairs it is 0, and
    // the modulo by pairs.size() is not reached.
    const auto wanted = static_cast<std::size_t>(
        std::clamp<std::int64_t>(count, 0, static_cast<std::int64_t>(pairs.size())));
    std::set<std::int64_t> chosen;
    std::uint64_t state =
        (static_cast<std::uint64_t>(plan.Seed) << 32) ^ static_cast<std::uint64_t>(shard);
    while (chosen.size() < wanted) {
        // splitmix64: well-mixed numbers from the seed.
        state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        // A pair drawn twice leaves the set as it was, so the loop draws on until enough distinct
        // ones are in.
        chosen.insert(pairs[z % pairs.size()]);
    }
    return chosen;
}

bool ReplaysAlike(const TLabInstance& instance, const TSetting& setting, const TStudyPlan& plan,
                  const TRunRecord& record) {
    TLabRun again(instance, setting, record.Run, StartState(plan.Seed, record.Run),
                  plan.Generations);
    for (std::int32_t g = 0; g < plan.Generations; ++g) {
        again.Step();
    }
    return again.Record() == record;
}
