/*
 * Tests how a study counts the selections its runs visit, ranks them, writes them to visits.csv
 * and merges them from shards. The expected figures come from plain std::map counts made here,
 * either by replaying a plan's runs generation by generation or from seeded random lists. The
 * study tests send a small plan through runner and writer into a scratch folder and read the files
 * back, while the others drive the tally, the list merge, the key counter and the ranking
 * directly. In a selection's key, item n is bit n - 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lab/core/key_counter.h"
#include "lab/core/key_merge.h"
#include "lab/core/lab_run.h"
#include "lab/core/merge.h"
#include "lab/core/sha256.h"
#include "lab/core/study_runner.h"
#include "lab/core/study_writer.h"
#include "lab/core/visit_rows.h"
#include "lab/core/visit_tally.h"
#include "tests/lab/lab_test_support.h"
#include "tests/lab/shard_test_support.h"

namespace {

namespace fs = std::filesystem;

using TCounts = std::map<TSelectionBits, std::uint64_t>;

// A study beyond 16 items with more than MostVisitedRows selections visited per setting (every
// child mutated), beside a ten-item table, which the same file lists whole.
TStudyPlan Plan() {
    TStudyPlan plan;
    plan.Tables = {LoadTable("gen:uncorrelated:20:1000:50"), LoadTable("default")};
    plan.Capacities = {4842};
    // With 3 runs of 26 generations each, population 200 gives 15600 individuals, enough to visit
    // more selections than the row limit. Population 7 gives only 546, so that its rows all fit
    // and leave nothing over.
    plan.Populations = {200, 7};
    plan.Mutations = {100};
    plan.Runs = 3;
    plan.Generations = 25;
    plan.Seed = 99;
    return plan;
}

// Solves one instance per table, in table order, for the first capacity alone. Settings look their
// instance up by index, so a plan with a second capacity would need more instances than this
// returns.
std::vector<TLabInstance> InstancesOf(const TStudyPlan& plan) {
    std::vector<TLabInstance> instances;
    for (const TLabTable& table : plan.Tables) {
        instances.push_back(SolveInstance(table, plan.Capacities.front()));
    }
    return instances;
}

// Runs the plan and leaves its finished files in the folder. Only the last level of the folder is
// created, so its parent must exist. Finish comes after RunStudy has handed all runs to the
// writer.
void WriteStudy(const TStudyPlan& plan, const fs::path& folder,
                std::size_t budget = DefaultVisitBudget) {
    fs::create_directory(folder);
    const std::vector<TLabInstance> instances = InstancesOf(plan);
    TStudyWriter writer(plan, instances, folder, 1, budget);
    TRunnerOptions options;
    // Several threads may finish runs in another order than the one CountedVisits replays them in;
    // the files must come out the same regardless.
    options.Threads = 3;
    RunStudy(plan, instances, writer, options);
    // Date and duration are constants, so they add no difference between two studies of the same
    // plan.
    writer.Finish(StudyMeta(plan, {"rucksack-lab", "run"}, "2024-05-01", 1));
}

// The selections the setting's runs visited, counted here from every generation's individuals.
TCounts CountedVisits(const TStudyPlan& plan, const TLabInstance& instance,
                      const TSetting& setting) {
    TCounts counts;
    // Adds one to the count of each individual's selection, so a selection held by five
    // individuals of a generation counts five times.
    const auto count = [&](const TGeneration& generation) {
        for (int i = 0; i < generation.PopulationSize; ++i) {
            TSelectionBits key = 0;
            for (int item = 1; item <= instance.ItemCount(); ++item) {
                // The gene is widened to the key's type before the shift, and each item sets its
                // own bit: items 1 and 3 give binary 101, key 5.
                key |=
                    TSelectionBits{generation.Individuals[static_cast<std::size_t>(i)].Gene(item)}
                    << (item - 1);
            }
            ++counts[key];
        }
    };
    for (std::int32_t run = 0; run < plan.Runs; ++run) {
        // The start state is derived from the seed and the run number, not from the setting, so a
        // run can be replayed here on its own, without the runner.
        TLabRun lab(instance, setting, run, StartState(plan.Seed, run), plan.Generations);
        // Generation 0 is counted before the first step, so 25 steps give 26 counted generations.
        count(lab.Generation());
        for (std::int32_t g = 0; g < plan.Generations; ++g) {
            lab.Step();
            count(lab.Generation());
        }
    }
    return counts;
}

// Splits at every comma and knows nothing of quotes, so it suits only tables whose names hold no
// comma. An empty cell between two commas is kept, as for the items of key 0.
std::vector<std::vector<std::string>> CsvLines(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string>& cells = rows.emplace_back();
        std::istringstream parts(line);
        for (std::string cell; std::getline(parts, cell, ',');) {
            cells.push_back(cell);
        }
        // std::getline yields no cell after a final comma, so short rows are filled up to the ten
        // columns to compare equal to the expected rows.
        while (cells.size() < 10) {
            cells.emplace_back();  // the empty cells at the end of the row `others`
        }
    }
    return rows;
}

// Pads the key to one hex digit per four items, rounded up: 20 items give 5 digits and 10 items
// give 3, so key 5 of a ten-item table reads 005. The key must fit that width, or the unsigned
// subtraction wraps round.
std::string Hex(TSelectionBits key, int items) {
    std::ostringstream text;
    text << std::hex << key;
    return std::string(static_cast<std::size_t>((items + 3) / 4) - text.str().size(), '0') +
           text.str();
}

// Gives the item numbers from 1 in ascending order with single spaces between them: key 5 becomes
// "1 3" and key 0 the empty text.
std::string ItemsText(TSelectionBits key, int items) {
    std::string text;
    for (int item = 1; item <= items; ++item) {
        if (((key >> (item - 1)) & 1) != 0) {
            text += (text.empty() ? "" : " ") + std::to_string(item);
        }
    }
    return text;
}

// The row the file must hold for a selection: its key and items, the sums of its items'
// weights and values, and its count.
std::vector<std::string> ExpectedRow(const std::vector<std::string>& setting,
                                     const TLabInstance& instance, TSelectionBits key,
                                     std::uint64_t count) {
    std::int64_t weight = 0, value = 0;
    for (int item = 1; item <= instance.ItemCount(); ++item) {
        if (((key >> (item - 1)) & 1) != 0) {
            weight += instance.Items.Weights[static_cast<std::size_t>(item - 1)];
            value += instance.Items.Values[static_cast<std::size_t>(item - 1)];
        }
    }
    std::vector<std::string> row = setting;
    row.insert(row.end(), {Hex(key, instance.ItemCount()), ItemsText(key, instance.ItemCount()),
                           std::to_string(weight), std::to_string(value), std::to_string(count)});
    return row;
}

// Walks the file with one cursor over all settings, so it checks the order of the settings and of
// their rows as well as the contents.
TEST(StudyVisits, ListTheMostVisitedOfEveryIndividualCountedAndTheRestAsOthers) {
    TScratchFolder scratch;
    const TStudyPlan plan = Plan();
    WriteStudy(plan, scratch.Path() / "study");
    EXPECT_FALSE(fs::exists(scratch.Path() / "study" / VisitPiecesFolder));
    EXPECT_FALSE(fs::exists(scratch.Path() / "study" / ShardVisitsFile));
    const auto lines = CsvLines(ReadFile(scratch.Path() / "study" / "visits.csv"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0],
              (std::vector<std::string>{"table", "capacity", "population", "mutation", "crossover",
                                        "key", "items", "weight", "value", "count"}));
    const std::vector<TLabInstance> instances = InstancesOf(plan);
    // Starts behind the header and moves on by one for each row compared.
    std::size_t at = 1;
    for (const TSetting& setting : Settings(plan)) {
        const TLabInstance& instance = instances[setting.Instance];
        const std::vector<std::string> cells = {
            plan.Tables[setting.Table].Name, std::to_string(setting.Capacity),
            std::to_string(setting.Population), std::to_string(setting.Mutation),
            std::to_string(setting.Crossover)};
        SCOPED_TRACE(cells[0] + " population " + cells[2]);
        const TCounts counted = CountedVisits(plan, instance, setting);
        // Listed: every selection in ascending key; beyond: the most visited first, equal counts
        // by ascending key.
        std::vector<TKeyCount> expected;
        // A listed table has a row for each possible selection, with count 0 for those never
        // visited.
        if (instance.Listed()) {
            for (TSelectionBits key = 0; key < instance.SelectionCount(); ++key) {
                expected.push_back({key, counted.count(key) != 0 ? counted.at(key) : 0});
            }
        } else {
            for (const auto& [key, count] : counted) {
                expected.push_back({key, count});
            }
            // The map hands the entries over in ascending key, and a stable sort keeps that order
            // among equal counts, which is the tie rule the file follows.
            std::stable_sort(
                expected.begin(), expected.end(),
                [](const TKeyCount& a, const TKeyCount& b) { return a.Count > b.Count; });
        }
        // Only the large population on the unlisted table visits more selections than are written;
        // the assertion below keeps the test from passing without reaching that case.
        const bool many = !instance.Listed() && setting.Population == 200;
        if (many) {
            ASSERT_GT(expected.size(), MostVisitedRows);
        }
        std::uint64_t others = 0;
        for (std::size_t k = 0; k < expected.size(); ++k) {
            // Rows beyond the limit are not written one by one; their counts go into the row that
            // closes the setting.
            if (k >= MostVisitedRows && !instance.Listed()) {
                others += expected[k].Count;
                continue;
            }
            // Stops the test at a file that is too short, before the cursor reads past its end.
            ASSERT_LT(at, lines.size());
            EXPECT_EQ(lines[at++],
                      ExpectedRow(cells, instance, expected[k].Key, expected[k].Count));
        }
        std::vector<std::string> othersRow = cells;
        // This row ends every setting, even where nothing was left over and its count is 0.
        othersRow.insert(othersRow.end(), {"others", "", "", "", std::to_string(others)});
        ASSERT_LT(at, lines.size());
        EXPECT_EQ(lines[at++], othersRow);
        // Every individual of every generation, generation 0 included.
        std::uint64_t all = 0;
        for (const auto& [key, count] : counted) {
            all += count;
        }
        // For population 200 this is 3 * 200 * 26 = 15600. It checks the replay itself, since a
        // generation missed there would make the expected rows wrong.
        EXPECT_EQ(all, static_cast<std::uint64_t>(plan.Runs * setting.Population *
                                                  (plan.Generations + 1)));
        EXPECT_EQ(others > 0, many);
    }
    // The cursor must have used up the file, so no surplus rows follow the last setting.
    EXPECT_EQ(at, lines.size());
}

TEST(StudyVisits, WrittenAlikeWhenTheirCountsWentToDiskOnTheWay) {
    TScratchFolder scratch;
    TStudyPlan plan = Plan();
    // As a shard of two, the study also writes the file with the full counts for the merge, which
    // a whole study leaves out, so both files can be compared.
    plan.Shard = {1, 2};
    WriteStudy(plan, scratch.Path() / "memory");
    // So small a budget that every run's list goes to disk as a piece of its own.
    WriteStudy(plan, scratch.Path() / "disk", 64);
    for (const char* name : {"visits.csv", ShardVisitsFile}) {
        EXPECT_EQ(ReadFile(scratch.Path() / "disk" / name),
                  ReadFile(scratch.Path() / "memory" / name))
            << name;
    }
    EXPECT_FALSE(fs::exists(scratch.Path() / "disk" / VisitPiecesFolder));
}

// Runs the same check with a budget that keeps the lists in memory and with one that sends them to
// disk.
TEST(VisitTally, SumsListsExactlyThroughPiecesOfEveryLevelAndRemovesThem) {
    TScratchFolder scratch;
    const fs::path pieces = scratch.Path() / ".pieces";
    std::mt19937_64 random(7);
    TCounts expected;
    for (std::size_t budget : {std::size_t{1} << 20, std::size_t{256}}) {
        SCOPED_TRACE(budget);
        // The generator is not seeded again, so the second budget gets other lists and needs its
        // own totals.
        expected.clear();
        TVisitTally tally(pieces, budget);
        // 300 lists of keys up to 2^50: more pieces than one level holds.
        for (int list = 0; list < 300; ++list) {
            TCounts counts;
            for (int k = 0; k < 40; ++k) {
                // Keys 0 to 4 occur in all 300 lists and must be summed across pieces. The shift
                // leaves 50 random bits, so the other keys are mostly met once.
                const TSelectionBits key =
                    k < 5 ? static_cast<TSelectionBits>(k) : random() >> 14;  // some in every list
                counts[key] += 1 + random() % 3;
            }
            TKeyCounts entries;
            // Going through the map makes each list ascending and free of repeated keys before it
            // is added.
            for (const auto& [key, count] : counts) {
                entries.push_back({key, count});
                expected[key] += count;
            }
            tally.Add(std::move(entries));
        }
        // Makes sure that each budget takes the path it is meant for: pieces for 256, none for
        // 2^20.
        EXPECT_EQ(tally.PiecesWritten() > 0, budget < 1024);
        TCounts drained;
        TSelectionBits last = 0;
        tally.Drain([&](const TKeyCount& entry) {
            // Keys must rise strictly, so none comes twice. The first is exempt because it may be
            // 0, which is not greater than the starting value of last.
            EXPECT_TRUE(drained.empty() || entry.Key > last);
            last = entry.Key;
            drained[entry.Key] += entry.Count;
        });
        EXPECT_EQ(drained, expected);
        // The tally still exists here, so the folder has to be gone through the drain and not
        // through the destructor.
        EXPECT_FALSE(fs::exists(pieces));
    }
}

// Draining range after range must give what one drain of all keys would give: each key once, in
// ascending order, with its total.
TEST(VisitTally, SumsRangesOfKeysApartAsItSumsThemAll) {
    TScratchFolder scratch;
    std::mt19937_64 random(11);
    TVisitTally tally(scratch.Path() / ".pieces", DefaultVisitBudget);
    TCounts expected;
    for (int list = 0; list < 50; ++list) {
        TCounts counts;
        for (int k = 0; k < 200; ++k) {
            counts[random() % 5000] += 1;  // keys shared by many lists
        }
        TKeyCounts entries;
        for (const auto& [key, count] : counts) {
            entries.push_back({key, count});
            expected[key] += count;
        }
        tally.Add(std::move(entries));
    }
    // The ranges are asked of a tally that holds everything in memory, so this is settled before
    // the keys are split.
    ASSERT_TRUE(tally.InMemory());
    const std::vector<TSelectionBits> bounds = tally.SplitKeys(4);
    // Three bounds make two ranges; with fewer, the test would not show that separate ranges fit
    // together.
    ASSERT_GE(bounds.size(), 3u);
    EXPECT_EQ(bounds.front(), 0u);
    EXPECT_TRUE(std::is_sorted(bounds.begin(), bounds.end()));
    TCounts drained;
    std::vector<TSelectionBits> keys;
    for (std::size_t p = 0; p + 1 < bounds.size(); ++p) {
        // Each range holds its lower bound and excludes its upper one, so a key equal to a bound
        // belongs to the later range alone. The last bound must lie above the largest key, or the
        // totals at the end would lack it.
        tally.DrainRange(bounds[p], bounds[p + 1], [&](const TKeyCount& entry) {
            EXPECT_GE(entry.Key, bounds[p]);
            EXPECT_LT(entry.Key, bounds[p + 1]);
            keys.push_back(entry.Key);
            drained[entry.Key] += entry.Count;
        });
    }
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    // The map above would hide a key delivered in two parts, because it adds them up; the number
    // of deliveries shows it.
    EXPECT_EQ(keys.size(), expected.size());
    EXPECT_EQ(drained, expected);
}

// Lists in memory merged at once, from none to more than a few (then two at a time first),
// some empty, an odd number among them: every key once, ascending, with its total.
TEST(KeyMerge, MergesListsInMemoryExactlyHoweverMany) {
    std::mt19937_64 random(13);
    for (const std::size_t count : std::vector<std::size_t>{0, 1, 3, 4, 5, 7, 13}) {
        SCOPED_TRACE(count);
        std::vector<TKeyCounts> lists(count);
        TCounts expected;
        for (std::size_t l = 0; l < count; ++l) {
            if (l == 2) {
                continue;  // one list empty
            }
            TCounts counts;
            for (int k = 0; k < 300; ++k) {
                counts[random() % 900] += 1 + random() % 4;
            }
            for (const auto& [key, number] : counts) {
                lists[l].push_back({key, number});
                expected[key] += number;
            }
        }
        TCounts merged;
        std::vector<TSelectionBits> keys;
        // The spans only point into lists, which must stay unchanged and alive until the merge
        // returns. With a count of 0 there are no spans and the callback must not run.
        MergeKeyLists(std::vector<std::span<const TKeyCount>>(lists.begin(), lists.end()),
                      [&](const TKeyCount& entry) {
                          keys.push_back(entry.Key);
                          merged[entry.Key] += entry.Count;
                      });
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
        EXPECT_EQ(keys.size(), expected.size());
        EXPECT_EQ(merged, expected);
    }
}

// The destructor must clean up as well, for a tally given up before its drain.
TEST(VisitTally, LeavesNoPiecesWhenItIsNotDrained) {
    TScratchFolder scratch;
    {
        // The budget is so small that these few entries already reach the disk, which the check
        // inside the block confirms.
        TVisitTally tally(scratch.Path() / ".pieces", 16);
        tally.Add({{1, 2}, {5, 1}});
        tally.Add({{3, 1}});
        EXPECT_TRUE(fs::exists(scratch.Path() / ".pieces"));
    }
    EXPECT_FALSE(fs::exists(scratch.Path() / ".pieces"));
}

// Covers the smallest and the largest key, counts too large for one slot, and a second use of the
// counter after Take.
TEST(KeyCounter, CountsEveryKeyExactlyBeyondWhatASlotHolds) {
    TKeyCounter counter;
    TCounts expected;
    // All MaxTableItems bits set, the largest key a table can have.
    const TSelectionBits last = (TSelectionBits{1} << MaxTableItems) - 1;
    for (int round = 0; round < 2; ++round) {  // a second run on the same counter
        expected.clear();
        // Keys 0 and last are added 40000 times each, well over the 16383 that 14 bits hold. The
        // product of the third key stays far below 2^64, and at i = 0 it gives key 0 once more.
        for (std::uint64_t i = 0; i < 40000; ++i) {
            // One key far more often than a slot's 14 bits count, many once, the extremes.
            for (const TSelectionBits key :
                 {TSelectionBits{0}, last, TSelectionBits{i * 2654435761U % last}}) {
                counter.Add(key);
                ++expected[key];
            }
        }
        TCounts taken;
        TSelectionBits previous = 0;
        // Take must also empty the counter, or the second round would find the first round's
        // counts added to its own.
        for (const TKeyCount& entry : counter.Take()) {
            EXPECT_TRUE(taken.empty() || entry.Key > previous);
            previous = entry.Key;
            taken[entry.Key] = entry.Count;
        }
        EXPECT_EQ(taken, expected);
    }
}

TEST(MostVisited, KeepsTheMostVisitedAndOrdersEqualCountsByKey) {
    TMostVisited most(3);
    for (const TKeyCount& entry :
         std::vector<TKeyCount>{{1, 5}, {2, 9}, {3, 5}, {4, 5}, {6, 1}, {8, 9}, {9, 0}}) {
        most.Add(entry);
    }
    EXPECT_EQ(most.Rows(), (std::vector<TKeyCount>{{2, 9}, {8, 9}, {1, 5}}));
    // The rows left out are keys 3, 4, 6 and 9, and 5 + 5 + 1 + 0 = 11.
    EXPECT_EQ(most.Others(), 11u);
    // Settled in place, as a thread of its own leaves it, and then added to again.
    most.Settle();
    EXPECT_EQ(most.Rows(), (std::vector<TKeyCount>{{2, 9}, {8, 9}, {1, 5}}));
    EXPECT_EQ(most.Others(), 11u);
    // Count 7 pushes out key 1 with its 5, which moves to the others: 11 + 5 = 16. The key is
    // smaller than those before it, so the ranking must not rely on ascending input.
    most.Add({0, 7});
    EXPECT_EQ(most.Rows(), (std::vector<TKeyCount>{{2, 9}, {8, 9}, {0, 7}}));
    EXPECT_EQ(most.Others(), 16u);
    // Starts afresh, because the entry just added would spoil the comparison with the parts below.
    most = TMostVisited(3);
    for (const TKeyCount& entry :
         std::vector<TKeyCount>{{1, 5}, {2, 9}, {3, 5}, {4, 5}, {6, 1}, {8, 9}, {9, 0}}) {
        most.Add(entry);
    }
    // The same from streams of other keys each, as ranges summed apart give them.
    std::vector<TMostVisited> parts(2, TMostVisited(3));
    for (const TKeyCount& entry : std::vector<TKeyCount>{{1, 5}, {2, 9}, {3, 5}}) {
        parts[0].Add(entry);
    }
    for (const TKeyCount& entry : std::vector<TKeyCount>{{4, 5}, {6, 1}, {8, 9}, {9, 0}}) {
        parts[1].Add(entry);
    }
    std::uint64_t others = 0;
    // Each part keeps up to three rows of its own, so keys 3, 4 and 6 drop out only when the parts
    // are joined. Their 5 + 5 + 1 must then reach the others, or the sum would fall short of 11.
    EXPECT_EQ(TMostVisited::RowsOf(parts, others), most.Rows());
    EXPECT_EQ(others, 11u);
    // A long stream with many equal counts, against a sort of all of it.
    std::mt19937_64 random(3);
    std::vector<TKeyCount> stream;
    TMostVisited ten(10);
    for (TSelectionBits key = 0; key < 1000; ++key) {
        // Six possible counts over 1000 keys put far more than ten keys level at the top, so the
        // tie rule decides which rows stay.
        stream.push_back({key, random() % 6});
        ten.Add(stream.back());
    }
    // std::sort does not keep the order of equal elements, so this needs Before to settle equal
    // counts by key.
    std::sort(stream.begin(), stream.end(), TMostVisited::Before);
    EXPECT_EQ(ten.Rows(), std::vector<TKeyCount>(stream.begin(), stream.begin() + 10));
    TMostVisited none(3);
    EXPECT_TRUE(none.Rows().empty());
    EXPECT_EQ(none.Others(), 0u);
}

std::vector<fs::path> Shards(const TStudyPlan& plan, std::int32_t count,
                             const TScratchFolder& scratch) {
    // The lambda is needed because a pointer to WriteStudy would not carry its default budget.
    return ShardFolders(
        plan, count, scratch.Path(),
        [](const TStudyPlan& shard, const fs::path& folder) { WriteStudy(shard, folder); });
}

TEST(StudyVisits, MergeFromTheShardsIntoTheWholeStudysBytes) {
    TScratchFolder scratch;
    const TStudyPlan plan = Plan();
    WriteStudy(plan, scratch.Path() / "whole");
    const std::vector<fs::path> shards = Shards(plan, 2, scratch);
    fs::create_directory(scratch.Path() / "merged");
    MergeShards(shards, scratch.Path() / "merged", {});
    const auto whole = StudyFiles(scratch.Path() / "whole");
    // Compares the files of both folders by name and content, so a file too many or too few fails
    // too.
    EXPECT_EQ(StudyFiles(scratch.Path() / "merged"), whole);
    EXPECT_EQ(whole.count(ShardVisitsFile), 0u);
    // A shard's own visits.csv lists its own runs' most visited; merge adds the shards' counts
    // of every selection first.
    EXPECT_NE(ReadFile(shards[0] / "visits.csv"), whole.at("visits.csv"));
}

// Damages one shard's visits file in one way at a time and expects the merge to name that file and
// a line in it.
TEST(StudyVisits, MergeRefusesAShardsVisitsOutOfOrderOffTheirSumOrOfNoSelection) {
    TScratchFolder scratch;
    const std::vector<fs::path> shards = Shards(Plan(), 2, scratch);
    const fs::path file = shards[1] / ShardVisitsFile;
    const std::string text = ReadFile(file);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    ASSERT_GT(lines.size(), 4u);
    ASSERT_EQ(lines[0], "setting,key,count");
    // The damage below edits row 1 by position: the setting takes one character and a comma, so
    // the key starts at offset 2 and, for 20 items, is five digits long.
    ASSERT_EQ(lines[1].substr(0, 2), "0,");
    const auto count = lines[1].substr(lines[1].rfind(',') + 1);
    struct TCase {
        const char* What;
        std::function<void(std::vector<std::string>&)> Damage;
    };
    const std::vector<TCase> cases = {
        {"two rows swapped", [](auto& rows) { std::swap(rows[1], rows[2]); }},
        {"a row twice", [](auto& rows) { rows[2] = rows[1]; }},
        {"a count changed",
         [&](auto& rows) { rows[1] = rows[1].substr(0, rows[1].rfind(',') + 1) + "1" + count; }},
        {"a row left out", [](auto& rows) { rows.erase(rows.begin() + 1); }},
        {"a key of another width", [](auto& rows) { rows[1].replace(2, 5, "000000"); }},
        {"a key of other digits", [](auto& rows) { rows[1].replace(2, 1, "G"); }},
        {"a negative count",
         [](auto& rows) { rows[1] = rows[1].substr(0, rows[1].rfind(',') + 1) + "-1"; }},
        {"a row of an earlier setting last", [](auto& rows) { rows.push_back(rows[1]); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case starts from a copy of the intact lines, so damage does not pile up.
        std::vector<std::string> rows = lines;
        c.Damage(rows);
        std::string damaged;
        for (const std::string& row : rows) {
            damaged += row + "\n";
        }
        scratch.Write("shard1/shard-visits.csv", damaged);
        // The digest is renewed to fit the damaged file, so that the refusal comes from the rows
        // themselves.
        Rehash(shards[1]);
        // c is a reference into cases, so the pointer difference is its index and each case gets a
        // target of its own, m0 to m7.
        const EMergeError refused =
            MergeRefusal(shards, scratch.Path() / ("m" + std::to_string(&c - cases.data())));
        EXPECT_EQ(refused.Kind, EMergeError::EKind::Broken);
        EXPECT_EQ(refused.Path, file);
        EXPECT_GT(refused.Line, 1);
    }
    // Without the file and its digest the shard lacks what the merge needs.
    fs::remove(file);
    nlohmann::json meta = nlohmann::json::parse(ReadFile(shards[1] / "meta.json"));
    meta[ShardDigestsKey].erase(ShardVisitsFile);
    // The temporary stream closes at the end of this statement, so the merge reads a complete
    // file.
    std::ofstream(shards[1] / "meta.json", std::ios::binary) << meta.dump(2);
    const EMergeError missing = MergeRefusal(shards, scratch.Path() / "missing");
    EXPECT_EQ(missing.Kind, EMergeError::EKind::NoDigest);
    EXPECT_EQ(missing.Path, file);
}

}  // namespace
