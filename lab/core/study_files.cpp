/*
 * Turns the plan in a study folder's meta.json into upper bounds in bytes and compares the sizes
 * of the folder's other files with them. MetaOf serves both CheckStudyFiles and ShardOfFolder, and
 * passes meta.json through CheckInputFile before parsing it. CheckStudyFiles then multiplies the
 * lengths of the plan's lists into settings, runs and rows, and the rows into bytes. The
 * arithmetic stops at the largest 64-bit number, so that a plan of huge numbers gives a loose
 * bound and not one wrapped round to a small number.
 */
#include "lab/core/study_files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "lab/core/instance.h"
#include "lab/core/study_schema.h"

namespace fs = std::filesystem;

namespace {

using EKind = EStudyFileError::EKind;
using nlohmann::json;

// Where Times and Plus stop. As a bound it lets every size pass, since none can exceed it.
constexpr std::uint64_t Most = std::numeric_limits<std::uint64_t>::max();

// The division tests for overflow beforehand, as the product itself would already have wrapped:
// for 2^40 and 2^30, Most / a is 2^24 - 1, less than b, so the result is Most, where a plain
// product would be 0. The test of a keeps the division from dividing by zero.
std::uint64_t Times(std::uint64_t a, std::uint64_t b) {
    return a != 0 && b > Most / a ? Most : a * b;
}

// Most - a cannot wrap, while a + b can: Plus(Most, 1) stays Most instead of becoming 0.
std::uint64_t Plus(std::uint64_t a, std::uint64_t b) {
    return b > Most - a ? Most : a + b;
}

const char* KindOf(mode_t mode) {
    return S_ISDIR(mode)                    ? "folder"
           : S_ISFIFO(mode)                 ? "fifo"
           : S_ISCHR(mode) || S_ISBLK(mode) ? "device"
           : S_ISSOCK(mode)                 ? "socket"
                                            : "other";
}

// The length of a list in the plan, or 0 when it is none.
std::uint64_t Length(const json& study, const char* key) {
    const auto found = study.find(key);
    return found != study.end() && found->is_array() ? found->size() : 0;
}

// The parser stores a whole number without a sign as unsigned, so -5, 30.0 and "30" all count as 0
// here, which leaves a file that depends on the number only its header's worth of bytes.
std::uint64_t Count(const json& meta, const char* key) {
    const auto found = meta.find(key);
    return found != meta.end() && found->is_number_unsigned() ? found->get<std::uint64_t>() : 0;
}

}  // namespace

void CheckInputFile(const fs::path& file, std::uint64_t bound) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        // Because stat follows links, a link whose target is gone also ends here and counts as
        // missing. Other failures, such as a folder that may not be searched, throw.
        if (errno == ENOENT) {
            return;
        }
        EStudyFileError error(EKind::Unreadable, file);
        error.What = std::strerror(errno);
        throw error;
    }
    if (!S_ISREG(status.st_mode)) {
        EStudyFileError error(EKind::NotRegular, file);
        error.What = KindOf(status.st_mode);
        throw error;
    }
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (size > bound) {
        EStudyFileError error(EKind::TooLarge, file);
        error.Size = size;
        error.Bound = bound;
        throw error;
    }
}

namespace {

// With exceptions turned off, text that is no JSON, or a file that is missing, gives a discarded
// value. That is no object, so the callers' is_object test covers these cases too; only
// CheckInputFile's refusals leave as EStudyFileError.
json MetaOf(const fs::path& folder) {
    const fs::path file = folder / "meta.json";
    CheckInputFile(file, MetaBound);
    std::ifstream in(file, std::ios::binary);
    return json::parse(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(),
                       nullptr, false);
}

}  // namespace

TFolderShard ShardOfFolder(const fs::path& folder) {
    const json meta = MetaOf(folder);
    if (!meta.is_object() || !meta.contains("shard") || !meta["shard"].is_object()) {
        return {};
    }
    const json& shard = meta["shard"];
    // Each key falls back by itself when it is missing or no whole number.
    const auto number = [&](const char* key, std::int64_t otherwise) {
        return shard.contains(key) && shard[key].is_number_integer()
                   ? shard[key].get<std::int64_t>()
                   : otherwise;
    };
    return {number("index", 0), number("count", 1)};
}

void CheckStudyFiles(const fs::path& folder) {
    const json meta = MetaOf(folder);
    // The contains test has to come before [], which on a const json is undefined for a missing
    // key.
    if (!meta.is_object() || !meta.contains("study") || !meta["study"].is_object()) {
        return;
    }
    const json& study = meta["study"];
    std::uint64_t longestName = 0;
    if (study.contains("tables") && study["tables"].is_array()) {
        for (const json& name : study["tables"]) {
            if (name.is_string()) {
                longestName = std::max<std::uint64_t>(longestName, name.get<std::string>().size());
            }
        }
    }
    // Each table at every capacity, or each at its own (table_capacities) when they differ.
    const std::uint64_t instances =
        study.contains("table_capacities")
            ? Length(study, "tables")
            : Times(Length(study, "tables"), Length(study, "capacities"));
    // The lists of the algorithm's variations, when the study names them, multiply too.
    const auto variants = [&](const char* key) {
        // An absent list must count as 1, or it would turn the whole product into 0. The lists
        // read by Length alone have no such default: without "populations" there are no settings.
        return study.contains(key) ? Length(study, key) : 1;
    };
    const std::uint64_t settings =
        Times(Times(Times(instances, Length(study, "populations")),
                    Times(Length(study, "mutations"), Length(study, "crossovers"))),
              Times(Times(variants("elitisms"), variants("selections")),
                    Times(variants("crossover_operators"), variants("infeasibles"))));
    const std::uint64_t runs = Times(settings, Count(meta, "runs"));
    const std::uint64_t generations = Plus(Count(meta, "generations"), 1);
    const bool all = study.value("per_generation", "") == "all";
    const std::uint64_t row = Plus(RowBound, Times(RowBoundPerNameByte, longestName));
    const auto rows = [&](std::uint64_t count) { return Plus(HeaderBound, Times(count, row)); };
    // A study that names targets has a summary row per setting and target, and a run's row a
    // cell per target.
    const std::uint64_t targets = std::max<std::uint64_t>(Length(study, "targets"), 1);
    // For example, 6 instances, 4 populations, 2 mutations and 1 crossover make 48 settings, and
    // 30 runs of each 1,440 runs. With a longest name of 8 bytes, row is 1,024 + 64 = 1,088 and
    // runRow, for one target, 1,152, so runs.csv may hold 65,536 + 1,440 * 1,152 = 1,724,416
    // bytes.
    const std::uint64_t runRow = Plus(row, Times(RowBoundPerTarget, targets));
    const auto runRows = [&](std::uint64_t count) {
        return Plus(HeaderBound, Times(count, runRow));
    };

    CheckInputFile(folder / "instance.json", Plus(HeaderBound, Times(instances, InstanceBound)));
    CheckInputFile(folder / "summary.csv", rows(Times(settings, targets)));
    CheckInputFile(folder / "runs.csv", runRows(runs));
    CheckInputFile(folder / "runs.jsonl", runRows(runs));
    CheckInputFile(folder / "visits.csv",
                   rows(Times(settings, std::uint64_t{1} << MostListedItems)));
    // The file has a row per run and generation when the plan says "all", otherwise one per
    // setting and generation, so the bound is smaller by the factor of runs.
    CheckInputFile(folder / "generations.csv", rows(Times(all ? runs : settings, generations)));
    CheckInputFile(folder / "shard-generations.csv", rows(Times(runs, generations)));
    // Every individual of every run a selection of its own, at most.
    CheckInputFile(folder / ShardVisitsFile,
                   rows(Times(Times(runs, generations), std::uint64_t{MaxPopulationSize})));
}
