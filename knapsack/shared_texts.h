#pragma once

#include <array>

#include "knapsack/item_numbers.h"

// The German words that the window shows and Rucksack-Labor says as well, each in one place.
// The window shows them as they stand; the lab translates them in its context "rucksack-lab".
// Its translation tool reads LabText as Qt's QT_TRANSLATE_NOOP (lab/report/CMakeLists.txt),
// so that this file needs no Qt.
constexpr const char* LabText(const char* /*context*/, const char* text) {
    return text;
}

// The items' names, item 1 first: the pictures and the grid's columns are called so.
inline constexpr std::array<const char*, ItemCount> ItemNames{
    LabText("rucksack-lab", "Buch"),   LabText("rucksack-lab", "Flasche"),
    LabText("rucksack-lab", "Füller"), LabText("rucksack-lab", "Geldscheine"),
    LabText("rucksack-lab", "Grill"),  LabText("rucksack-lab", "Spielkarten"),
    LabText("rucksack-lab", "Laptop"), LabText("rucksack-lab", "Messer"),
    LabText("rucksack-lab", "Schere"), LabText("rucksack-lab", "Telefon")};

// The words for a population size outside 0 to 200 (EPopulationSizeError).
inline constexpr const char* PopulationSizeMessage =
    LabText("rucksack-lab", "Die Größe der Generation muss zwischen 0 und 200 liegen");
