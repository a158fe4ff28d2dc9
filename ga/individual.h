#pragma once

#include <array>
#include <cstdint>

inline constexpr int MaxGeneCount = 50;
inline constexpr int MaxPopulationSize = 200;

// One individual of a population and, equally, one selection of items: genes 1 to 50, each
// an unsigned byte. A plain value, copied whole; all genes 0 is the empty individual.
struct TIndividual {
    std::array<std::uint8_t, MaxGeneCount> Genes{};

    // Gene i, counted from 1 as everywhere in the program.
    std::uint8_t& Gene(int i) { return Genes.at(static_cast<std::size_t>(i - 1)); }
    std::uint8_t Gene(int i) const { return Genes.at(static_cast<std::size_t>(i - 1)); }

    friend bool operator==(const TIndividual&, const TIndividual&) = default;
};

// Fitness values and their sums are exact: no sum of item values can wrap around.
using TFitness = std::int64_t;

// Slots 1 to 200; those above the population size hold the empty individual.
using TPopulation = std::array<TIndividual, MaxPopulationSize>;
