#pragma once

#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "lab/core/variations.h"

// The options that vary the genetic algorithm, as given: run takes comma-separated lists,
// replay one value each. Unset, every one is the window's algorithm.
struct TVariationTexts {
    std::vector<std::string> Elitisms;
    std::vector<std::string> Selections;
    std::vector<std::string> CrossoverOperators;
    std::vector<std::string> Infeasibles;
};

void AddVariationOptions(CLI::App& command, TVariationTexts& texts, bool lists);

// Throws EUsage naming the option for a word it does not know.
TVariationAxes VariationAxes(const TVariationTexts& texts);
