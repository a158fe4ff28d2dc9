#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lab/core/instance.h"

// instance.json: every table at every capacity of a study, its optimum and, up to
// MostListedItems items, all selections; written by the study and read by merge and the report
// through the one pair below.

struct TStudySelection {
    std::vector<int> Items;  // packed items, 1-based, ascending
    std::int64_t Weight = 0;
    std::int64_t Value = 0;    // the sum of its items' values
    std::int64_t Fitness = 0;  // what the algorithm sees: the value, or 0 over the capacity
};

struct TStudyInstance {
    std::string Table;
    std::int64_t Capacity = 0;
    std::vector<std::int64_t> Weights, Values;  // of the items
    std::int64_t Optimum = 0;
    std::vector<int> BacktrackingSelection;
    std::vector<std::vector<int>> OptimalSelections;
    std::vector<TStudySelection> Selections;  // by key, all 2^n of them; none beyond 16 items
};

TStudyInstance StudyInstanceOf(const TLabInstance& instance);

// The file's text: one selection to a line, readable, and a fraction of the size of a fully
// indented file.
std::string InstancesJson(const std::vector<TStudyInstance>& instances);
std::string InstancesJson(const std::vector<TLabInstance>& instances);

// The instances of the file's parsed text; throws std::exception (its what() says why) on a
// document that does not hold them as InstancesJson writes them: every key once, items 1 to n.
std::vector<TStudyInstance> ReadInstancesJson(const nlohmann::json& document);
// One entry of the file's list "instances", by the same rules.
TStudyInstance ReadInstanceJson(const nlohmann::json& entry);

// A line of an entry's "selections" as read, before it is checked.
struct TListedSelection {
    std::int64_t Key = 0;
    TStudySelection Selection;
    bool FitnessGiven = false;  // a file written before the fitness was listed has none
};
// An entry as read (its selections as listed, in the file's order) once it has passed those
// rules: throws std::out_of_range (its what() says why) where it does not.
TStudyInstance CheckedInstance(TStudyInstance instance, std::vector<TListedSelection> listed);
