#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "knapsack/rucksack_generation.h"

// The study axes that vary the genetic algorithm itself, each a list like the population
// sizes; their defaults are the window's algorithm alone. A study that keeps every list at
// its default writes exactly the files of a study without these axes.
struct TVariationAxes {
    std::vector<std::int32_t> Elitisms{0};
    std::vector<TBreeding> Selections{TBreeding{}};  // only Selection and TournamentSize count
    std::vector<ECrossover> CrossoverOperators{ECrossover::OnePoint};
    std::vector<EInfeasible> Infeasibles{EInfeasible::Zero};
};

// Whether any list differs from its default: then the files name each setting's variant.
bool NamesVariations(const TVariationAxes& axes);

// Every variant of the axes, in the order of the files: elitism outermost, then selection,
// crossover operator, infeasible.
std::vector<TRucksackAlgorithm> Variants(const TVariationAxes& axes);

// The words of the command line, the files and meta.json: "roulette", "tournament:3", "rank";
// "one-point", "two-point", "uniform"; "zero", "repair". Parsing gives nothing for any other
// text (a tournament's size must be a plain whole number from 1 to 200).
std::string SelectionName(const TBreeding& breeding);
std::string CrossoverOperatorName(ECrossover crossover);
std::string InfeasibleName(EInfeasible infeasible);
std::optional<TBreeding> ParseSelection(const std::string& text);
// The four words of a variant, as the options take them: "elitism 1, tournament:3, one-point,
// repair".
std::string VariantText(const TRucksackAlgorithm& variant);
std::optional<ECrossover> ParseCrossoverOperator(const std::string& text);
std::optional<EInfeasible> ParseInfeasible(const std::string& text);

// The most draws one step makes per pair: two parents (one spin each, or a tournament's size
// each), the crossover's rate and its cut points (one, two, or one per gene), and the two
// mutations' rates and positions. 8 for the window's algorithm; elitism and repair draw none.
std::uint64_t MostDrawsPerPair(const TBreeding& breeding, int geneCount);
