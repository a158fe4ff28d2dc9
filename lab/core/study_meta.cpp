#include "lab/core/study_meta.h"

namespace {

using nlohmann::json;

template <typename T>
std::optional<T> Optional(const json& document, const char* key) {
    const auto found = document.find(key);
    if (found == document.end() || found->is_null()) {
        return std::nullopt;
    }
    return found->get<T>();
}

}  // namespace

TOrderedJson StudyMeta(const TStudyPlan& plan, const std::vector<std::string>& commandLine,
                       const std::string& started, double durationSeconds) {
    TOrderedJson meta;
    meta["program"] = "rucksack-lab";
    meta["version"] = RUCKSACK_VERSION;
    meta["schema_version"] = StudySchemaVersion;
    meta["command_line"] = commandLine;
    meta["seed"] = plan.Seed;
    meta["seed_rule"] = SeedRule;
    meta["runs"] = plan.Runs;
    meta["generations"] = plan.Generations;
    meta["started"] = started;
    meta["duration_seconds"] = durationSeconds;
    TOrderedJson study;
    TOrderedJson tables = TOrderedJson::array();
    for (const TLabTable& table : plan.Tables) {
        tables.push_back(table.Name);
    }
    study["tables"] = tables;
    study["capacities"] = plan.Capacities;
    if (!plan.TableCapacities.empty()) {
        study["table_capacities"] = plan.TableCapacities;
    }
    study["populations"] = plan.Populations;
    study["mutations"] = plan.Mutations;
    study["crossovers"] = plan.Crossovers;
    study["per_generation"] = plan.PerGenerationAll ? "all" : "quantiles";
    meta["study"] = study;
    if (plan.Shard.Count > 1) {
        meta["shard"] = {{"index", plan.Shard.Index}, {"count", plan.Shard.Count}};
    }
    return meta;
}

std::optional<std::string> UnknownSchemaVersion(const json& meta) {
    if (!meta.is_object() || !meta.contains("schema_version")) {
        return std::nullopt;
    }
    const json& version = meta["schema_version"];
    if (version.is_number_integer() && version.get<std::int64_t>() == StudySchemaVersion) {
        return std::nullopt;
    }
    return version.dump(-1, ' ', false, json::error_handler_t::replace);
}

TStudyMeta ReadStudyMeta(const json& document) {
    TStudyMeta meta;
    meta.Program = Optional<std::string>(document, "program").value_or("");
    meta.Version = Optional<std::string>(document, "version").value_or("");
    meta.CommandLine = document.at("command_line").get<std::vector<std::string>>();
    meta.Seed = Optional<std::int64_t>(document, "seed");
    meta.Runs = Optional<std::int64_t>(document, "runs");
    meta.Generations = Optional<std::int64_t>(document, "generations");
    meta.Started = Optional<std::string>(document, "started").value_or("");
    meta.DurationSeconds = Optional<double>(document, "duration_seconds");
    return meta;
}

TStudyPlan PlanOfMeta(const json& meta) {
    const json& study = meta.at("study");
    TStudyPlan plan;
    for (const std::string& name : study.at("tables").get<std::vector<std::string>>()) {
        plan.Tables.push_back(TLabTable{name, name, {}, 0});  // numbers: instance.json
    }
    plan.Capacities = study.at("capacities").get<std::vector<std::int32_t>>();
    if (study.contains("table_capacities")) {
        plan.TableCapacities = study.at("table_capacities").get<std::vector<std::int32_t>>();
    }
    plan.Populations = study.at("populations").get<std::vector<std::int32_t>>();
    plan.Mutations = study.at("mutations").get<std::vector<std::int32_t>>();
    plan.Crossovers = study.at("crossovers").get<std::vector<std::int32_t>>();
    plan.Runs = meta.at("runs").get<std::int32_t>();
    plan.Generations = meta.at("generations").get<std::int32_t>();
    plan.Seed = meta.at("seed").get<std::uint32_t>();
    plan.PerGenerationAll = study.at("per_generation").get<std::string>() == "all";
    return plan;
}
