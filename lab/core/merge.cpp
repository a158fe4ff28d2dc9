/*
 * Puts the shards of a study together as one merged study. The folders are checked and ordered by
 * index, the plan and instances are read from the first shard and solved anew, and then all
 * shards' files are read side by side, setting by setting and run by run, each row held against
 * what the plan expects at that place. The readers only move forward, so settings, runs and
 * generations must be asked for in the order in which the files hold them. Records and visits go
 * to the writer, which is finished only after every reader has reached its end.
 */
#include "lab/core/merge.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "lab/core/csv_rows.h"
#include "lab/core/instance.h"
#include "lab/core/shard_checks.h"
#include "lab/core/shard_files.h"
#include "lab/core/shard_visits.h"
#include "lab/core/study_instances.h"
#include "lab/core/study_meta.h"
#include "lab/core/study_runner.h"
#include "lab/core/study_schema.h"
#include "lab/core/study_writer.h"
#include "lab/core/visit_rows.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using EKind = EMergeError::EKind;

// What makes two shards parts of the same study.
constexpr const char* StudyKeys[] = {"program", "version",     "seed", "seed_rule",
                                     "runs",    "generations", "study"};

// A shard's folder with its parsed meta.json; Index and Count are copied from the meta's "shard"
// object once that has been checked.
struct TShardFolder {
    fs::path Folder;
    json Meta;
    std::int64_t Index = 0;
    std::int64_t Count = 0;
};

// Judges the folder in steps: whether it is a shard at all, then its schema version, and only then
// its digests, so that a shard of an unknown schema is reported as such and not as a damaged one.
TShardFolder ReadShard(const fs::path& folder) {
    // With an error code passed in, a path that cannot be looked at gives false and is refused as
    // no shard, where the other overload would throw a filesystem error.
    std::error_code error;
    if (!fs::is_regular_file(folder / "meta.json", error)) {
        throw EMergeError(EKind::NotAShard, folder);
    }
    TShardFolder shard{folder, ShardMeta(folder / "meta.json", ReadWhole(folder / "meta.json"))};
    const json& meta = shard.Meta;
    // The order of the tests matters: value() throws on JSON that is no object, so is_object comes
    // first each time. The defaults -1 and 0 make a missing index or count fail, and a count of 1
    // is refused as well, since such a study has no parts to merge.
    const bool ours = meta.is_object() && meta.value("program", "") == "rucksack-lab" &&
                      meta.contains("shard") && meta["shard"].is_object() &&
                      meta["shard"].value("index", -1) >= 0 &&
                      meta["shard"].value("count", 0) > 1 && meta.contains("study");
    if (!ours) {
        throw EMergeError(EKind::NotAShard, folder);
    }
    if (const auto version = UnknownSchemaVersion(meta)) {
        throw EMergeError(EKind::UnknownSchema, folder / "meta.json", *version);
    }
    shard.Index = meta["shard"]["index"].get<std::int64_t>();
    shard.Count = meta["shard"]["count"].get<std::int64_t>();
    CheckShardDigests(folder, meta);
    return shard;
}

std::vector<TShardFolder> ReadShards(const std::vector<fs::path>& folders) {
    if (folders.empty()) {
        throw EMergeError(EKind::NoShards);
    }
    std::vector<TShardFolder> shards;
    for (const fs::path& folder : folders) {
        shards.push_back(ReadShard(folder));
    }
    const TShardFolder& first = shards.front();
    // Sized by the first shard's count, which is at least 2 here. The checks of count and index in
    // the loop must therefore come before an index is used as a place. The pointers stay good
    // because shards no longer grows.
    std::vector<const TShardFolder*> byIndex(static_cast<std::size_t>(first.Count), nullptr);
    for (const TShardFolder& shard : shards) {
        for (const char* key : StudyKeys) {
            // A missing key reads as null, so a key that neither meta holds is no difference.
            if (shard.Meta.value(key, json()) != first.Meta.value(key, json())) {
                throw EMergeError(EKind::OtherStudy, shard.Folder, key);
            }
        }
        if (shard.Count != first.Count) {
            throw EMergeError(EKind::OtherStudy, shard.Folder, "shard");
        }
        if (shard.Index >= shard.Count) {
            throw EMergeError(EKind::NotAShard, shard.Folder);
        }
        const TShardFolder*& place = byIndex[static_cast<std::size_t>(shard.Index)];
        if (place != nullptr) {
            EMergeError error(EKind::ShardTwice, shard.Folder);
            error.Index = shard.Index;
            throw error;
        }
        place = &shard;
    }
    // The lowest free place is the one reported: with shards 0 and 2 of three given, Index is 1
    // and Count is 3.
    for (std::size_t index = 0; index < byIndex.size(); ++index) {
        if (byIndex[index] == nullptr) {
            EMergeError error(EKind::ShardMissing);
            error.Index = static_cast<std::int64_t>(index);
            error.Count = first.Count;
            throw error;
        }
    }
    // From here on place k holds shard k, whatever order the folders were given in; MergeShards
    // relies on it to find the shard of a run.
    std::vector<TShardFolder> ordered;
    for (const TShardFolder* shard : byIndex) {
        ordered.push_back(*shard);
    }
    return ordered;
}

// The plan and the instances of the study, read from the first shard; every other shard must
// hold the same instance.json.
TStudyPlan PlanOf(const std::vector<TShardFolder>& shards, std::vector<TLabInstance>& instances) {
    const TShardFolder& first = shards.front();
    const fs::path metaPath = first.Folder / "meta.json";
    TStudyPlan plan;
    try {
        // The first meta is enough, as ReadShards has found "study" and the other StudyKeys equal
        // in all of them.
        plan = PlanOfMeta(first.Meta);
    } catch (const json::exception&) {
        Broken(metaPath, 0);
    }

    const fs::path instancePath = first.Folder / "instance.json";
    const std::string instanceText = ReadWhole(instancePath);
    for (const TShardFolder& shard : shards) {
        // Compared as text, so the same numbers in another layout are refused too.
        if (ReadWhole(shard.Folder / "instance.json") != instanceText) {
            throw EMergeError(EKind::OtherStudy, shard.Folder / "instance.json", "instances");
        }
    }
    std::vector<TStudyInstance> read;
    try {
        read = ReadInstancesJson(json::parse(instanceText));
    } catch (const std::exception&) {
        Broken(instancePath, 0);
    }
    // The loops below take read[at++] without looking at the size, so the number has to match the
    // plan first.
    if (read.size() != InstanceCount(plan)) {
        Broken(instancePath, 0);
    }
    std::size_t at = 0;
    for (std::size_t t = 0; t < plan.Tables.size(); ++t) {
        TLabTable& table = plan.Tables[t];
        // The file holds the instances table by table, and in each table capacity by capacity:
        // with two tables of three capacities, read[4] is the second table's second capacity.
        for (std::int32_t capacity : CapacitiesOfTable(plan, t)) {
            const TStudyInstance& instance = read[at++];
            try {
                // get narrows to 32 bits without a range check; a number changed by that no longer
                // gives the text of the file and is caught by the comparison after the loops.
                table.Items.Weights = json(instance.Weights).get<std::vector<std::int32_t>>();
                table.Items.Values = json(instance.Values).get<std::vector<std::int32_t>>();
                instances.push_back(SolveInstance(table, capacity));
            } catch (const std::exception&) {
                Broken(instancePath, 0);
            }
        }
    }
    // What the shards saw must be what the numbers give.
    if (InstancesJson(instances) != instanceText) {
        Broken(instancePath, 0);
    }
    // Asked for here and not when the files are opened, so that CheckShards, which ends with
    // PlanOf, refuses such shards as well.
    if (VisitShapeOf(instances) == EVisitShape::MostVisited) {
        for (const TShardFolder& shard : shards) {
            RequireShardVisits(shard.Folder, shard.Meta);
        }
    }
    // Comes last because the tables have their weights and values only after the loops above.
    try {
        CheckPlan(plan);
    } catch (const EStudyError&) {
        Broken(metaPath, 0);
    }
    return plan;
}

// The readers of one shard's files, read run after run and setting after setting: the visits
// from visits.csv where it lists every selection, else from shard-visits.csv.
struct TShardFiles {
    TShardFiles(const fs::path& folder, const TStudyPlan& plan, EVisitShape shape)
        : Runs(folder / "runs.jsonl", RunColumns(VariantColumnsOf(plan), plan.Targets)),
          Generations(folder / "shard-generations.csv", ShardGenerationColumns()) {
        // Exactly one of Visits and ShardVisits is set, and later code tells by Visits which one
        // to read.
        if (shape == EVisitShape::EverySelection) {
            Visits.emplace(folder / "visits.csv", VisitColumns(VariantColumnsOf(plan)));
        } else {
            ShardVisits.emplace(folder / ShardVisitsFile);
        }
    }
    TRunLines Runs;
    TShardRows<TShardGenerationRow> Generations;
    std::optional<TShardRows<TVisitRow>> Visits;
    std::optional<TShardVisitRows> ShardVisits;
};

TRunRecord ReadRun(TShardFiles& files, const TStudySetting& cells, std::size_t settingIndex,
                   std::int64_t population, const TStudyPlan& plan, std::int32_t run,
                   TFitness optimum) {
    // Takes one row of runs.jsonl and the run's rows of shard-generations.csv, which leaves both
    // readers at the shard's next run. A row that is not the one expected at this place ends the
    // merge.
    const std::int64_t generations = plan.Generations;
    const TRunRow row = files.Runs.Expect();
    // The cast compares the setting's cells alone, without the run's own columns. The start state
    // is checked against 32 bits before it is narrowed below.
    if (static_cast<const TStudySetting&>(row) != cells || row.Run != run || row.StartState < 0 ||
        row.StartState > std::numeric_limits<std::uint32_t>::max()) {
        files.Runs.Fail();
    }
    TRunRecord record;
    record.Run = run;
    record.StartState = static_cast<std::uint32_t>(row.StartState);
    if (row.HitGeneration) {
        record.HitGeneration = static_cast<std::int32_t>(*row.HitGeneration);
    }
    record.BestSoFar = row.BestSoFar;
    record.FinalBest = row.FinalBest;
    // Generation 0 has a row too, so a run of 100 generations takes 101 rows.
    for (std::int64_t g = 0; g <= generations; ++g) {
        const TShardGenerationRow at = files.Generations.Expect();
        if (at.Setting != static_cast<std::int64_t>(settingIndex) || at.Run != run ||
            at.Generation != g || at.Feasible < 0 || at.Feasible > population) {
            files.Generations.Fail();
        }
        record.Generations.push_back({at.PopulationBest, at.BestSoFar, at.FitnessSum,
                                      static_cast<std::int32_t>(at.Feasible), at.HoldsOptimum});
    }
    // Can only be asked now, with all generations in the record, since the run's own row is held
    // against them. A null result means that no rule is broken; otherwise it names the column to
    // report.
    if (const char* column = BrokenRunRule(row, record, optimum, plan.Seed, plan.Targets)) {
        files.Runs.Fail(EKind::Inconsistent, run, column);
    }
    return record;
}

// Adds a shard's visits of the setting; they count every individual of every generation of
// its runs, evaluations many.
void AddVisits(TShardRows<TVisitRow>& rows, const TStudySetting& cells, std::uint64_t evaluations,
               TVisits& visits) {
    std::uint64_t sum = 0;
    for (std::size_t key = 0; key < visits.size(); ++key) {
        const TVisitRow row = rows.Expect();
        // A negative count must be refused before the cast below, which would turn it into a huge
        // one.
        if (static_cast<const TStudySetting&>(row) != cells ||
            row.Selection != static_cast<std::int64_t>(key) || row.Visits < 0) {
            rows.Fail();
        }
        // visits gathers all the shards, while sum is this shard's alone, so a wrong total is
        // blamed on the shard that has it.
        visits[key] += static_cast<std::uint64_t>(row.Visits);
        sum += static_cast<std::uint64_t>(row.Visits);
    }
    // A listed instance's every selection, in key order; none beyond.
    if (!visits.empty() && sum != evaluations) {
        rows.Fail();
    }
}

// The shards' visits of the setting: by key from each visits.csv, or added up from their
// shard-visits.csv in one streaming merge and handed on in parts of this many selections.
constexpr std::size_t VisitPart = std::size_t{1} << 16;

// Called once for each setting, in order, because the shards' visit readers stand at that
// setting's rows. Each shard is held to the evaluations of its own runs, which is why its place k
// and the number of shards are passed along.
void MergeVisits(std::vector<std::unique_ptr<TShardFiles>>& files, const TStudyPlan& plan,
                 std::size_t s, const TSetting& setting, const TLabInstance& instance,
                 TStudyWriter& writer) {
    const TStudySetting cells = SettingCells(plan, setting);
    // All shards were opened with the same shape, so the first one answers for the rest.
    if (files.front()->Visits) {
        TVisits visits = VisitsOf(instance);
        for (std::size_t k = 0; k < files.size(); ++k) {
            AddVisits(*files[k]->Visits, cells, ShardEvaluations(plan, setting, k, files.size()),
                      visits);
        }
        writer.AddVisits(visits);
        return;
    }
    std::vector<std::unique_ptr<TKeySource>> sources;
    for (std::size_t k = 0; k < files.size(); ++k) {
        sources.push_back(
            files[k]->ShardVisits->Setting(static_cast<std::int64_t>(s), instance.ItemCount(),
                                           ShardEvaluations(plan, setting, k, files.size())));
    }
    TKeyCounts part;
    MergeKeySources(sources, [&](const TKeyCount& entry) {
        part.push_back(entry);
        // Keeps no more than 65,536 entries waiting here: 150,000 selections go out as two full
        // parts and a last one of 18,928.
        if (part.size() == VisitPart) {
            writer.AddVisits(std::move(part));
            // A vector that was moved from has no promised content, so it is set to empty before
            // it is filled again.
            part = {};
        }
    });
    // Hands on the rest, which is empty when the setting's selections fill their parts exactly.
    writer.AddVisits(std::move(part));
}

bool Cancelled(const TMergeOptions& options) {
    // The flag says only that the merge should stop and no other data is read on the strength of
    // it, so a relaxed load is enough. Without a flag the merge runs to its end.
    return options.Cancel != nullptr && options.Cancel->load(std::memory_order_relaxed);
}

}  // namespace

// Goes through the same checks of metas, plan and instances as MergeShards but opens no row
// readers, so a row that breaks a rule of its run comes to light only in the merge itself.
void CheckShards(const std::vector<fs::path>& folders) {
    const std::vector<TShardFolder> shards = ReadShards(folders);
    std::vector<TLabInstance> instances;
    PlanOf(shards, instances);
}

void MergeShards(const std::vector<fs::path>& folders, const fs::path& folder,
                 const TMergeOptions& options) {
    const std::vector<TShardFolder> shards = ReadShards(folders);
    std::vector<TLabInstance> instances;
    const TStudyPlan plan = PlanOf(shards, instances);
    const std::vector<TSetting> settings = Settings(plan);

    std::vector<std::unique_ptr<TShardFiles>> files;
    std::vector<std::set<std::int64_t>> replays;
    for (const TShardFolder& shard : shards) {
        files.push_back(std::make_unique<TShardFiles>(shard.Folder, plan, VisitShapeOf(instances)));
        // One set of run numbers for each shard, in the same order as files; a negative Verify
        // counts as 0.
        replays.push_back(RunsToReplay(plan, settings.size(), shard.Index, shard.Count,
                                       std::max<std::int64_t>(options.Verify, 0)));
    }
    // Made only now, so that shards refused by the checks above fail before the writer is given
    // the target folder.
    TStudyWriter writer(plan, instances, folder);
    const auto total = static_cast<std::int64_t>(settings.size()) * plan.Runs;
    std::int64_t done = 0;
    for (std::size_t s = 0; s < settings.size(); ++s) {
        // Looked at once per setting: a cancel during a setting waits for the next one to begin,
        // and after the last setting it has no effect.
        if (Cancelled(options)) {
            throw EStudyCancelled();
        }
        writer.BeginSetting(s);
        const TSetting& setting = settings[s];
        const TStudySetting cells = SettingCells(plan, setting);
        const TLabInstance& instance = instances[setting.Instance];
        for (std::int32_t run = 0; run < plan.Runs; ++run) {
            // The shards take the runs in turn: of three shards, shard 1 holds runs 1, 4, 7 and so
            // on. Going through the runs in ascending order thus reads each shard's files straight
            // on.
            const std::size_t k = static_cast<std::size_t>(run) % files.size();
            TShardFiles& shard = *files[k];
            const TRunRecord record =
                ReadRun(shard, cells, s, setting.Population, plan, run, instance.Optimum);
            // Runs are numbered through the whole study: with 30 runs a setting, run 4 of setting
            // 2 is number 64.
            if (replays[k].count(static_cast<std::int64_t>(s) * plan.Runs + run) != 0) {
                if (!ReplaysAlike(instance, setting, plan, record)) {
                    shard.Runs.Fail(EKind::Replayed, run, "");
                }
            }
            writer.AddRun(record);
            ++done;
        }
        MergeVisits(files, plan, s, setting, instance, writer);
        writer.EndSetting();
        if (options.Progress) {
            options.Progress(done, total);
        }
    }
    // Rows left over would mean that a shard holds more than the plan asks for, so every reader
    // must be at its end before the study is finished.
    for (const auto& shard : files) {
        shard->Runs.ExpectEnd();
        shard->Generations.ExpectEnd();
        if (shard->Visits) {
            shard->Visits->ExpectEnd();
        } else {
            shard->ShardVisits->ExpectEnd();
        }
    }

    // The merged study names the merge and its shards; it started with the first shard and
    // took as long as all of them together.
    std::string started = shards.front().Meta.value("started", "");
    double duration = 0;
    json shardCommands = json::array();
    for (const TShardFolder& shard : shards) {
        // The smaller text is the earlier time as long as the shards write it in one format with
        // the largest unit first. A shard without a start leaves the value as it is.
        started = std::min(started, shard.Meta.value("started", started));
        duration += shard.Meta.value("duration_seconds", 0.0);
        shardCommands.push_back(shard.Meta.value("command_line", json::array()));
    }
    TOrderedJson meta = StudyMeta(plan, options.CommandLine, started, duration);
    meta["merged_shards"] = shardCommands;
    // The times of the plain solves as the first shard measured them.
    AddSolveTimings(meta, ReadSolveTimings(shards.front().Meta));
    writer.Finish(meta);
}
