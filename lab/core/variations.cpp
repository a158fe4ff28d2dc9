/*
 * Expands the lists of the axes into single algorithm variants and translates their settings to
 * and from the words users see. The parsers for crossover and infeasible compare with the naming
 * functions, so one spelling serves both directions, while ParseSelection spells its words itself
 * and must be kept in step with SelectionName. MostDrawsPerPair bounds the random numbers a
 * variant's breeding takes.
 */
#include "lab/core/variations.h"

#include <charconv>

namespace {

// A list that repeats the default, such as elitisms 0 and 0, is not the default, since it yields
// two variants.
template <class T>
bool IsDefault(const std::vector<T>& list, const T& value) {
    return list.size() == 1 && list.front() == value;
}

}  // namespace

bool NamesVariations(const TVariationAxes& axes) {
    return !IsDefault(axes.Elitisms, 0) || !IsDefault(axes.Selections, TBreeding{}) ||
           !IsDefault(axes.CrossoverOperators, ECrossover::OnePoint) ||
           !IsDefault(axes.Infeasibles, EInfeasible::Zero);
}

// The result is the product of the four lists: two elitisms and two crossovers with the other
// lists at one entry give four variants, the first two sharing the first elitism. An empty list
// leaves no variants at all.
std::vector<TRucksackAlgorithm> Variants(const TVariationAxes& axes) {
    std::vector<TRucksackAlgorithm> variants;
    for (std::int32_t elitism : axes.Elitisms) {
        for (const TBreeding& selection : axes.Selections) {
            for (ECrossover crossover : axes.CrossoverOperators) {
                for (EInfeasible infeasible : axes.Infeasibles) {
                    TRucksackAlgorithm variant;
                    // Only these two fields are taken from the selection entry; its crossover and
                    // elitism are ignored in favour of their own axes.
                    variant.Breeding.Selection = selection.Selection;
                    variant.Breeding.TournamentSize = selection.TournamentSize;
                    variant.Breeding.Crossover = crossover;
                    variant.Breeding.Elitism = elitism;
                    variant.Infeasible = infeasible;
                    variants.push_back(variant);
                }
            }
        }
    }
    return variants;
}

std::string SelectionName(const TBreeding& breeding) {
    switch (breeding.Selection) {
        case ESelection::Tournament:
            return "tournament:" + std::to_string(breeding.TournamentSize);
        case ESelection::Rank:
            return "rank";
        case ESelection::Roulette:
            // Roulette leaves the switch for the return below it, so that the function returns a
            // word on every path.
            break;
    }
    return "roulette";
}

std::string CrossoverOperatorName(ECrossover crossover) {
    switch (crossover) {
        case ECrossover::TwoPoint:
            return "two-point";
        case ECrossover::Uniform:
            return "uniform";
        case ECrossover::OnePoint:
            break;
    }
    return "one-point";
}

std::string InfeasibleName(EInfeasible infeasible) {
    return infeasible == EInfeasible::Repair ? "repair" : "zero";
}

std::string VariantText(const TRucksackAlgorithm& variant) {
    return "elitism " + std::to_string(variant.Breeding.Elitism) + ", " +
           SelectionName(variant.Breeding) + ", " +
           CrossoverOperatorName(variant.Breeding.Crossover) + ", " +
           InfeasibleName(variant.Infeasible);
}

std::optional<TBreeding> ParseSelection(const std::string& text) {
    TBreeding breeding;
    // Relies on a default TBreeding being roulette.
    if (text == "roulette") {
        return breeding;
    }
    if (text == "rank") {
        breeding.Selection = ESelection::Rank;
        return breeding;
    }
    const std::string prefix = "tournament:";
    if (text.rfind(prefix, 0) != 0) {
        return std::nullopt;
    }
    const char* first = text.data() + prefix.size();
    const char* last = text.data() + text.size();
    std::int32_t size = 0;
    const auto [end, error] = std::from_chars(first, last, size);
    // from_chars stops at the first character that is no digit, so "tournament:3x" is caught by
    // end != last, and a number too large for 32 bits by error. Leading zeros pass:
    // "tournament:03" is size 3.
    if (first == last || *first == '+' || *first == '-' || error != std::errc{} || end != last ||
        size < 1 || size > MaxPopulationSize) {
        return std::nullopt;
    }
    breeding.Selection = ESelection::Tournament;
    breeding.TournamentSize = size;
    return breeding;
}

std::optional<ECrossover> ParseCrossoverOperator(const std::string& text) {
    // A new operator has to be added to this list as well as to the naming function, or its word
    // will not parse.
    for (ECrossover crossover : {ECrossover::OnePoint, ECrossover::TwoPoint, ECrossover::Uniform}) {
        if (text == CrossoverOperatorName(crossover)) {
            return crossover;
        }
    }
    return std::nullopt;
}

std::optional<EInfeasible> ParseInfeasible(const std::string& text) {
    for (EInfeasible infeasible : {EInfeasible::Zero, EInfeasible::Repair}) {
        if (text == InfeasibleName(infeasible)) {
            return infeasible;
        }
    }
    return std::nullopt;
}

std::uint64_t MostDrawsPerPair(const TBreeding& breeding, int geneCount) {
    const std::uint64_t parent = breeding.Selection == ESelection::Tournament
                                     ? static_cast<std::uint64_t>(breeding.TournamentSize)
                                     : 1;
    const std::uint64_t cuts = breeding.Crossover == ECrossover::Uniform
                                   ? static_cast<std::uint64_t>(geneCount)
                               : breeding.Crossover == ECrossover::TwoPoint ? 2
                                                                            : 1;
    // A tournament of 3 with uniform crossover on 20 genes gives 2 * 3 + 1 + 20 + 4 = 31.
    return 2 * parent + 1 + cuts + 4;
}
