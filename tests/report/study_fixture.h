#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A small study folder written by hand, in the lab's file formats, so that the report is
// tested apart from the lab: the window's start table (or another), a few population sizes,
// and made-up but consistent runs, generations and visits.
struct TFixtureOptions {
    std::string Table = "default";
    std::array<std::int64_t, 10> Weights{5, 3, 1, 1, 10, 2, 7, 1, 2, 3};
    std::array<std::int64_t, 10> Values{4, 7, 2, 1, 3, 2, 1, 10, 8, 6};
    std::int64_t Capacity = 20;
    std::vector<std::int64_t> Populations{10, 50, 200};
    std::int64_t Runs = 20;
    std::int64_t Generations = 30;
    bool PerRunGenerations = false;  // generations.csv as --per-generation all writes it
    std::vector<std::string> CommandLine{"rucksack-lab", "run", "--population",  "10,50,200",
                                         "--runs",       "20",  "--generations", "30"};
};

struct TFixtureSelection {
    std::vector<int> Items;
    std::int64_t Weight = 0, Value = 0;  // of its items
    std::int64_t Fitness = 0;            // the value, or 0 over the capacity
};

// All 1,024 selections of a table, worked out here by brute force (bit i-1 = item i), each
// with fitness 0 when over the capacity, as the program values it.
std::array<TFixtureSelection, 1024> FixtureSelections(const TFixtureOptions& options);
// The best value within the capacity, and the keys of the selections that reach it.
std::int64_t FixtureOptimum(const TFixtureOptions& options);
std::vector<int> FixtureOptimalKeys(const TFixtureOptions& options);

// Writes runs.csv, runs.jsonl, generations.csv, summary.csv, visits.csv, instance.json and
// meta.json into the folder (made if missing).
void WriteFixtureStudy(const std::filesystem::path& folder, const TFixtureOptions& options);

// The fixture's study on a table of more than 16 items: its ten items, then items - 10 more,
// each heavier than the capacity, so that the optimum and its selections stay the ten items'.
// instance.json lists no selection, as for such a table; visits.csv is left for the caller to
// write (in the most-visited shape). Gives the table's weights and values.
struct TLargeTable {
    std::vector<std::int64_t> Weights, Values;
};
TLargeTable WriteLargeTableStudy(const std::filesystem::path& folder,
                                 const TFixtureOptions& options, int items);

// visits.csv in the most-visited shape: its header, and the row of a selection (bit i - 1 for
// item i) of the table's setting of that population with its count, its key as ceil(n / 4)
// hexadecimal digits and its items, weight and value worked out here; the row "others".
std::string MostVisitedHeader();
std::string MostVisitedRow(const TFixtureOptions& options, const TLargeTable& table,
                           std::int64_t population, std::uint64_t key, std::int64_t count);
std::string OthersRow(const TFixtureOptions& options, std::int64_t population, std::int64_t count);
