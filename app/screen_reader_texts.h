#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ga/generation.h"
#include "knapsack/item_numbers.h"
#include "knapsack/rucksack_generation.h"
#include "knapsack/shared_texts.h"  // ItemNames

// What a screen reader says about the window, worked out without any toolkit: the window
// only hands these texts on.

// The grid's rows, WeightRow and ValueRow.
inline constexpr std::array<const char*, 2> RowNames{"Gewicht", "Nutzen"};

// The numbers behind a population's chart.
struct TPopulationFigures {
    std::int32_t Size = 0;
    TFitness Best = 0;         // of the population; Best, MedianTwice and Worst only for Size > 0
    TFitness MedianTwice = 0;  // twice the median, so that a median of x.5 stays exact
    TFitness Worst = 0;
    TFitness BestSoFar = 0;         // the generation's BestFitness: the chart's line
    std::int32_t OverCapacity = 0;  // individuals whose packed weight exceeds the capacity

    friend bool operator==(const TPopulationFigures&, const TPopulationFigures&) = default;
};

// The figures of the generation's current population, each individual valued as the chart
// values it, against `items`, the numbers the generation is valued against. Reads only
// numbers that valuing the population has already read.
TPopulationFigures FiguresOf(const TRucksackGeneration& generation, const TItemNumbers& items);

// The chart's description, e.g. "Generation mit 50 Individuen. Fitness: beste 28, Median 14,
// schlechteste 0. Beste Fitness seit „Erste Generation“: 28. 9 Individuen über dem
// Maximalgewicht."
std::string ChartDescription(const TPopulationFigures& figures);

// What a command's new selection sounds like: "Ausgewählt: Buch, Flasche. Gesamtgewicht 8,
// Gesamtnutzen 11." with the two totals as the window shows them.
std::string SelectionAnnouncement(const TIndividual& selection, const std::string& totalWeight,
                                  const std::string& totalValue);
