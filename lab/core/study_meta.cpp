/*
 * Turns a study plan into the object behind meta.json and back again. StudyMeta writes the fixed
 * keys and the plan, leaving out optional keys that have nothing to say, and AddSolveTimings then
 * sets one more key on the same kind of object. Of the two readers, PlanOfMeta insists on the
 * plan's main keys, while ReadStudyMeta lets nearly everything be missing; both get their targets
 * through ReadTargets. What the readers refuse themselves is thrown as json::other_error, so one
 * handler for json::exception also covers the library's own errors for absent keys and wrong
 * types.
 */
#include "lab/core/study_meta.h"

namespace {

using nlohmann::json;

// A missing key and an explicit null both give nullopt, but a value of the wrong type still throws
// from get, so a damaged entry is not taken for an absent one.
template <typename T>
std::optional<T> Optional(const json& document, const char* key) {
    const auto found = document.find(key);
    if (found == document.end() || found->is_null()) {
        return std::nullopt;
    }
    return found->get<T>();
}

// The variation axes under the keys of their options, each as a list of the options' words.
void AddVariations(TOrderedJson& study, const TVariationAxes& axes) {
    // These keys must stay the ones ReadVariations looks up: it skips a key it does not find, so a
    // renamed one would fall back to the defaults without an error.
    study["elitisms"] = axes.Elitisms;
    std::vector<std::string> words;
    for (const TBreeding& selection : axes.Selections) {
        words.push_back(SelectionName(selection));
    }
    study["selections"] = words;
    words.clear();
    for (ECrossover crossover : axes.CrossoverOperators) {
        words.push_back(CrossoverOperatorName(crossover));
    }
    study["crossover_operators"] = words;
    words.clear();
    for (EInfeasible infeasible : axes.Infeasibles) {
        words.push_back(InfeasibleName(infeasible));
    }
    study["infeasibles"] = words;
}

// The words of a list as Parse reads them; a word it refuses is a broken meta.json.
template <class T, class Parse>
void ReadWords(const json& study, const char* key, Parse parse, std::vector<T>& list) {
    // An absent key leaves the list as the caller set it, which is how a study that named no
    // variations keeps the defaults of TVariationAxes. A key that is present replaces the list
    // whole, even with an empty one.
    if (!study.contains(key)) {
        return;
    }
    list.clear();
    for (const std::string& word : study.at(key).get<std::vector<std::string>>()) {
        const auto value = parse(word);
        if (!value) {
            // Thrown as a json exception so that callers meet an unknown word the same way as a
            // missing key or a wrong type.
            throw json::other_error::create(501, "unknown word in " + std::string(key), nullptr);
        }
        list.push_back(*value);
    }
}

// The targets under their texts, only when one lies below the optimum.
void AddTargets(TOrderedJson& study, const std::vector<TTarget>& targets) {
    if (!NamesTargets(targets)) {
        return;
    }
    std::vector<std::string> texts;
    for (const TTarget& target : targets) {
        texts.push_back(target.Text);
    }
    study["targets"] = texts;
}

}  // namespace

std::vector<TTarget> ReadTargets(const json& study) {
    std::vector<TTarget> targets;
    if (!study.contains("targets")) {
        // AddTargets writes no key for a study of the optimum alone, so its absence is read as the
        // one default target and not as an error.
        return {TTarget{}};
    }
    ReadWords(study, "targets", ParseTarget, targets);
    // The order in the file is not relied on: StudyTargets puts the optimum first, as CheckTargets
    // demands of a plan.
    return StudyTargets(std::move(targets));
}

namespace {

void ReadVariations(const json& study, TVariationAxes& axes) {
    if (study.contains("elitisms")) {
        axes.Elitisms = study.at("elitisms").get<std::vector<std::int32_t>>();
    }
    ReadWords(study, "selections", ParseSelection, axes.Selections);
    ReadWords(study, "crossover_operators", ParseCrossoverOperator, axes.CrossoverOperators);
    ReadWords(study, "infeasibles", ParseInfeasible, axes.Infeasibles);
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
    // Written only when each table has its own capacity; "capacities" is then an empty list, and
    // PlanOfMeta restores both lists as they were.
    if (!plan.TableCapacities.empty()) {
        study["table_capacities"] = plan.TableCapacities;
    }
    study["populations"] = plan.Populations;
    study["mutations"] = plan.Mutations;
    study["crossovers"] = plan.Crossovers;
    // The four variation keys come together or not at all, so a study without variations has none
    // of them.
    if (NamesVariations(plan.Variations)) {
        AddVariations(study, plan.Variations);
    }
    AddTargets(study, plan.Targets);
    study["per_generation"] = plan.PerGenerationAll ? "all" : "quantiles";
    meta["study"] = study;
    // An unsharded study has no "shard" key. Index counts from 0, so the second of four shards
    // writes index 1 and count 4.
    if (plan.Shard.Count > 1) {
        meta["shard"] = {{"index", plan.Shard.Index}, {"count", plan.Shard.Count}};
    }
    return meta;
}

// Nullopt means the caller may read on: the key is absent, or it holds the integer
// StudySchemaVersion. Anything else comes back as JSON text, so 2 gives 2, the string "1" keeps
// its quotes, and 1.0 is returned too because it is not stored as an integer.
std::optional<std::string> UnknownSchemaVersion(const json& meta) {
    if (!meta.is_object() || !meta.contains("schema_version")) {
        return std::nullopt;
    }
    const json& version = meta["schema_version"];
    if (version.is_number_integer() && version.get<std::int64_t>() == StudySchemaVersion) {
        return std::nullopt;
    }
    // With the replace handler, invalid UTF-8 in the value is substituted instead of making dump
    // throw, so the odd version can still be reported.
    return version.dump(-1, ' ', false, json::error_handler_t::replace);
}

TStudyMeta ReadStudyMeta(const json& document) {
    TStudyMeta meta;
    meta.Program = Optional<std::string>(document, "program").value_or("");
    meta.Version = Optional<std::string>(document, "version").value_or("");
    // The one key that must be there; for the other top-level keys an absence turns into an empty
    // string, an empty optional or a default.
    meta.CommandLine = document.at("command_line").get<std::vector<std::string>>();
    meta.Seed = Optional<std::int64_t>(document, "seed");
    meta.Runs = Optional<std::int64_t>(document, "runs");
    meta.Generations = Optional<std::int64_t>(document, "generations");
    meta.Started = Optional<std::string>(document, "started").value_or("");
    meta.DurationSeconds = Optional<double>(document, "duration_seconds");
    meta.SolveTimings = ReadSolveTimings(document);
    if (document.contains("study")) {
        meta.Targets = ReadTargets(document.at("study"));
    }
    return meta;
}

// Reads with at(), so a missing key of the plan throws instead of leaving a default of TStudyPlan
// in place; only table_capacities, the variations and the targets may be absent. The shard is not
// read: the plan returned has the default Index 0 and Count 1 and so stands for all runs.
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
    // Every word but "all" is read as quantiles.
    plan.PerGenerationAll = study.at("per_generation").get<std::string>() == "all";
    ReadVariations(study, plan.Variations);
    plan.Targets = ReadTargets(study);
    return plan;
}

void AddSolveTimings(TOrderedJson& meta, const std::vector<TSolveTiming>& timings) {
    TOrderedJson entries = TOrderedJson::array();
    for (const TSolveTiming& t : timings) {
        TOrderedJson entry;
        entry["table"] = t.Table;
        entry["capacity"] = t.Capacity;
        entry["items"] = t.Items;
        entry["walked_items"] = t.WalkedItems;
        entry["walk_seconds"] = t.WalkSeconds;
        entry["weight_table_cells"] = t.TableCells;
        // Null marks a timing without a value, and Optional turns it back into nullopt on reading.
        // Both branches are wrapped because the conditional operator needs a common type.
        entry["weight_table_seconds"] =
            t.TableSeconds ? TOrderedJson(*t.TableSeconds) : TOrderedJson(nullptr);
        entries.push_back(std::move(entry));
    }
    meta["solve_timings"] = std::move(entries);
}

std::vector<TSolveTiming> ReadSolveTimings(const json& meta) {
    std::vector<TSolveTiming> timings;
    const auto found = meta.find("solve_timings");
    // A folder without timings is valid, so a missing key or one that is no list gives an empty
    // result; inside a list, an entry lacking one of the keys read with at() throws.
    if (found == meta.end() || !found->is_array()) {
        return timings;
    }
    for (const json& entry : *found) {
        TSolveTiming t;
        t.Table = entry.at("table").get<std::string>();
        t.Capacity = entry.at("capacity").get<std::int32_t>();
        t.Items = entry.at("items").get<int>();
        t.WalkedItems = entry.at("walked_items").get<int>();
        t.WalkSeconds = entry.at("walk_seconds").get<double>();
        t.TableCells = entry.at("weight_table_cells").get<std::uint64_t>();
        t.TableSeconds = Optional<double>(entry, "weight_table_seconds");
        // The walked items are a part of the table's items, so with 20 items a WalkedItems of 21
        // is refused. Writing the time's test as a negated >= also refuses NaN, which a plain < 0
        // would let through.
        if (t.Items < 1 || t.Items > MaxTableItems || t.WalkedItems < 1 ||
            t.WalkedItems > t.Items || !(t.WalkSeconds >= 0)) {
            throw json::other_error::create(501, "solve_timings: an entry out of range", &entry);
        }
        timings.push_back(std::move(t));
    }
    return timings;
}
