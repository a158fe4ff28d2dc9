#include "lab/core/merge.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "lab/core/instance.h"
#include "lab/core/study_runner.h"
#include "lab/core/study_writer.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using EKind = EMergeError::EKind;

// What makes two shards parts of the same study.
constexpr const char* StudyKeys[] = {"program", "version",     "seed", "seed_rule",
                                     "runs",    "generations", "study"};

std::string ReadWhole(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw EMergeError(EKind::Unreadable, path, std::strerror(errno));
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

struct TShardFolder {
    fs::path Folder;
    json Meta;
    std::int64_t Index = 0;
    std::int64_t Count = 0;
};

TShardFolder ReadShard(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_regular_file(folder / "meta.json", error)) {
        throw EMergeError(EKind::NotAShard, folder);
    }
    TShardFolder shard{folder, json::parse(ReadWhole(folder / "meta.json"), nullptr, false)};
    const json& meta = shard.Meta;
    const bool ours = meta.is_object() && meta.value("program", "") == "rucksack-lab" &&
                      meta.contains("shard") && meta["shard"].is_object() &&
                      meta["shard"].value("index", -1) >= 0 &&
                      meta["shard"].value("count", 0) > 1 && meta.contains("study");
    if (!ours) {
        throw EMergeError(EKind::NotAShard, folder);
    }
    shard.Index = meta["shard"]["index"].get<std::int64_t>();
    shard.Count = meta["shard"]["count"].get<std::int64_t>();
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
    std::vector<const TShardFolder*> byIndex(static_cast<std::size_t>(first.Count), nullptr);
    for (const TShardFolder& shard : shards) {
        for (const char* key : StudyKeys) {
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
    for (std::size_t index = 0; index < byIndex.size(); ++index) {
        if (byIndex[index] == nullptr) {
            EMergeError error(EKind::ShardMissing);
            error.Index = static_cast<std::int64_t>(index);
            error.Count = first.Count;
            throw error;
        }
    }
    std::vector<TShardFolder> ordered;
    for (const TShardFolder* shard : byIndex) {
        ordered.push_back(*shard);
    }
    return ordered;
}

[[noreturn]] void Broken(const fs::path& path, std::int64_t line) {
    EMergeError error(EKind::Broken, path);
    error.Line = line;
    throw error;
}

template <class T>
std::vector<T> List(const json& study, const char* key, const fs::path& meta) {
    try {
        return study.at(key).get<std::vector<T>>();
    } catch (const json::exception&) {
        Broken(meta, 0);
    }
}

// The plan and the instances of the study, read from the first shard; every other shard must
// hold the same instance.json.
TStudyPlan PlanOf(const std::vector<TShardFolder>& shards, std::vector<TLabInstance>& instances) {
    const TShardFolder& first = shards.front();
    const fs::path metaPath = first.Folder / "meta.json";
    const json& study = first.Meta["study"];
    TStudyPlan plan;
    plan.Capacities = List<std::int32_t>(study, "capacities", metaPath);
    plan.Populations = List<std::int32_t>(study, "populations", metaPath);
    plan.Mutations = List<std::int32_t>(study, "mutations", metaPath);
    plan.Crossovers = List<std::int32_t>(study, "crossovers", metaPath);
    const auto names = List<std::string>(study, "tables", metaPath);
    try {
        plan.Runs = first.Meta.at("runs").get<std::int32_t>();
        plan.Generations = first.Meta.at("generations").get<std::int32_t>();
        plan.Seed = first.Meta.at("seed").get<std::uint32_t>();
        plan.PerGenerationAll = study.at("per_generation").get<std::string>() == "all";
    } catch (const json::exception&) {
        Broken(metaPath, 0);
    }

    const fs::path instancePath = first.Folder / "instance.json";
    const std::string instanceText = ReadWhole(instancePath);
    for (const TShardFolder& shard : shards) {
        if (ReadWhole(shard.Folder / "instance.json") != instanceText) {
            throw EMergeError(EKind::OtherStudy, shard.Folder / "instance.json", "instances");
        }
    }
    const json document = json::parse(instanceText, nullptr, false);
    if (!document.is_object() || !document.contains("instances") ||
        document["instances"].size() != names.size() * plan.Capacities.size()) {
        Broken(instancePath, 0);
    }
    std::size_t at = 0;
    for (const std::string& name : names) {
        TLabTable table{name, name, {}, 0};
        for (std::int32_t capacity : plan.Capacities) {
            const json& instance = document["instances"][at++];
            try {
                const auto weights = instance.at("weights").get<TTableColumn>();
                const auto values = instance.at("values").get<TTableColumn>();
                table.Items.Weights.assign(weights.begin(), weights.end());
                table.Items.Values.assign(values.begin(), values.end());
            } catch (const json::exception&) {
                Broken(instancePath, 0);
            }
            instances.push_back(SolveInstance(table, capacity));
        }
        plan.Tables.push_back(table);
    }
    // What the shards saw must be what the numbers give.
    if (InstancesJson(instances) != instanceText) {
        Broken(instancePath, 0);
    }
    try {
        CheckPlan(plan);
    } catch (const EStudyError&) {
        Broken(metaPath, 0);
    }
    return plan;
}

class TLines {
  public:
    // A CSV file starts with its header line (none for JSON Lines).
    TLines(fs::path path, const char* header)
        : path_(std::move(path)), file_(path_, std::ios::binary) {
        if (!file_) {
            throw EMergeError(EKind::Unreadable, path_, std::strerror(errno));
        }
        if (header != nullptr && Expect() != header) {
            Fail();
        }
    }
    bool Next(std::string& line) {
        if (!std::getline(file_, line)) {
            return false;
        }
        ++line_;
        return true;
    }
    std::string Expect() {
        std::string line;
        if (!Next(line)) {
            Broken(path_, line_ + 1);
        }
        return line;
    }
    [[noreturn]] void Fail() const { Broken(path_, line_); }
    void ExpectEnd() {
        std::string line;
        if (Next(line)) {
            Fail();
        }
    }

  private:
    fs::path path_;
    std::ifstream file_;
    std::int64_t line_ = 0;
};

// The whole numbers of a line of shard-generations.csv, strictly as written.
std::vector<std::int64_t> Integers(const std::string& line, std::size_t count,
                                   const TLines& lines) {
    std::vector<std::int64_t> numbers;
    const char* at = line.data();
    const char* end = line.data() + line.size();
    while (numbers.size() < count) {
        std::int64_t number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error != std::errc() || (next != end && *next != ',')) {
            lines.Fail();
        }
        numbers.push_back(number);
        at = next == end ? end : next + 1;
        if (next == end && numbers.size() < count) {
            lines.Fail();
        }
    }
    if (at != end) {
        lines.Fail();
    }
    return numbers;
}

// The readers of one shard's files, read run after run and setting after setting.
struct TShardFiles {
    explicit TShardFiles(const fs::path& folder)
        : Runs(folder / "runs.jsonl", nullptr),
          Generations(folder / "shard-generations.csv", columns::ShardGenerations),
          Visits(folder / "visits.csv", columns::Visits) {}
    TLines Runs;
    TLines Generations;
    TLines Visits;
};

TRunRecord ReadRun(TShardFiles& files, const TSetting& setting, std::size_t settingIndex,
                   const TStudyPlan& plan, std::int32_t run) {
    const json line = json::parse(files.Runs.Expect(), nullptr, false);
    TRunRecord record;
    try {
        if (line.at("capacity") != setting.Capacity ||
            line.at("population") != setting.Population ||
            line.at("mutation") != setting.Mutation || line.at("crossover") != setting.Crossover ||
            line.at("run") != run || line.at("table") != plan.Tables[setting.Table].Name) {
            files.Runs.Fail();
        }
        record.Run = run;
        record.StartState = line.at("start_state").get<std::uint32_t>();
        if (!line.at("hit_generation").is_null()) {
            record.HitGeneration = line.at("hit_generation").get<std::int32_t>();
        }
        record.BestSoFar = line.at("best_so_far").get<TFitness>();
        record.FinalBest = line.at("final_best").get<TFitness>();
    } catch (const json::exception&) {
        files.Runs.Fail();
    }
    for (std::int64_t g = 0; g <= plan.Generations; ++g) {
        const auto cells = Integers(files.Generations.Expect(), 8, files.Generations);
        if (cells[0] != static_cast<std::int64_t>(settingIndex) || cells[1] != run ||
            cells[2] != g || cells[6] < 0 || cells[6] > setting.Population || cells[7] < 0 ||
            cells[7] > 1) {
            files.Generations.Fail();
        }
        record.Generations.push_back(
            {cells[3], cells[4], cells[5], static_cast<std::int32_t>(cells[6]), cells[7] == 1});
    }
    return record;
}

void AddVisits(TShardFiles& files, TVisits& visits) {
    for (std::size_t key = 0; key < visits.size(); ++key) {
        const std::string line = files.Visits.Expect();
        // The last two cells: the selection and its visits (the table's name may hold commas).
        const std::size_t last = line.rfind(',');
        const std::size_t before =
            last == std::string::npos || last == 0 ? std::string::npos : line.rfind(',', last - 1);
        if (before == std::string::npos ||
            line.substr(before + 1, last - before - 1) != std::to_string(key)) {
            files.Visits.Fail();
        }
        std::uint64_t count = 0;
        const char* end = line.data() + line.size();
        const auto [next, error] = std::from_chars(line.data() + last + 1, end, count);
        if (error != std::errc() || next != end) {
            files.Visits.Fail();
        }
        visits[key] += count;
    }
}

bool Cancelled(const TMergeOptions& options) {
    return options.Cancel != nullptr && options.Cancel->load(std::memory_order_relaxed);
}

}  // namespace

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
    for (const TShardFolder& shard : shards) {
        files.push_back(std::make_unique<TShardFiles>(shard.Folder));
    }
    TStudyWriter writer(plan, instances, folder);
    const auto total = static_cast<std::int64_t>(settings.size()) * plan.Runs;
    std::int64_t done = 0;
    for (std::size_t s = 0; s < settings.size(); ++s) {
        if (Cancelled(options)) {
            throw EStudyCancelled();
        }
        writer.BeginSetting(s);
        for (std::int32_t run = 0; run < plan.Runs; ++run) {
            TShardFiles& shard = *files[static_cast<std::size_t>(run) % files.size()];
            writer.AddRun(ReadRun(shard, settings[s], s, plan, run));
            ++done;
        }
        TVisits visits{};
        for (const auto& shard : files) {
            AddVisits(*shard, visits);
        }
        writer.AddVisits(visits);
        writer.EndSetting();
        if (options.Progress) {
            options.Progress(done, total);
        }
    }
    for (const auto& shard : files) {
        shard->Runs.ExpectEnd();
        shard->Generations.ExpectEnd();
        shard->Visits.ExpectEnd();
    }

    // The merged study names the merge and its shards; it started with the first shard and
    // took as long as all of them together.
    std::string started = shards.front().Meta.value("started", "");
    double duration = 0;
    json shardCommands = json::array();
    for (const TShardFolder& shard : shards) {
        started = std::min(started, shard.Meta.value("started", started));
        duration += shard.Meta.value("duration_seconds", 0.0);
        shardCommands.push_back(shard.Meta.value("command_line", json::array()));
    }
    TOrderedJson meta = StudyMeta(plan, options.CommandLine, started, duration);
    meta["merged_shards"] = shardCommands;
    writer.Finish(meta);
}
