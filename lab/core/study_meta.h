#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lab/core/output_format.h"
#include "lab/core/solve_timing.h"
#include "lab/core/study_plan.h"

// meta.json: the program, the layout of the folder's files, the command line, the seed rule,
// the times and the plan, written by the study and merge and read by merge and the report.

// The layout of the study folder's files (study_schema.h, study_instances.h, this file) that
// this program writes and reads. A folder without the key has layout 1, the first.
inline constexpr std::int64_t StudySchemaVersion = 1;

// The fixed keys and the plan, which merge reads back.
TOrderedJson StudyMeta(const TStudyPlan& plan, const std::vector<std::string>& commandLine,
                       const std::string& started, double durationSeconds);

// The layout meta.json names, as written, when it is one this program does not read.
std::optional<std::string> UnknownSchemaVersion(const nlohmann::json& meta);

// What the report shows of meta.json; throws nlohmann::json::exception.
struct TStudyMeta {
    std::string Program, Version;
    std::vector<std::string> CommandLine;
    std::optional<std::int64_t> Seed, Runs, Generations;
    std::string Started;
    std::optional<double> DurationSeconds;
    std::vector<TSolveTiming> SolveTimings;   // none in a folder written before they were
    std::vector<TTarget> Targets{TTarget{}};  // the optimum alone unless the study named more
};
TStudyMeta ReadStudyMeta(const nlohmann::json& meta);

// The key "solve_timings": one entry per table and capacity, as TimeSolves measured them.
// Only meta.json holds them, the one file shards and threads may differ in.
void AddSolveTimings(TOrderedJson& meta, const std::vector<TSolveTiming>& timings);
std::vector<TSolveTiming> ReadSolveTimings(const nlohmann::json& meta);

// The targets of the plan's "study" object, the optimum alone when it names none; a text that
// is no target throws nlohmann::json::exception.
std::vector<TTarget> ReadTargets(const nlohmann::json& study);

// The plan as StudyMeta wrote it, the tables by name only (their numbers are in
// instance.json); throws nlohmann::json::exception.
TStudyPlan PlanOfMeta(const nlohmann::json& meta);
