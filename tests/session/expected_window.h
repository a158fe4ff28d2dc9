#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ga/random.h"
#include "knapsack/item_table.h"
#include "knapsack/rucksack_generation.h"

// The message with which a population size outside 0 to 200 is refused, as the box shows it.
inline constexpr const char* SizeFailureText =
    "Die Größe der Generation muss zwischen 0 und 200 liegen.";

enum class TButton { Zufall, Start, Naechste, BesteBelegung };
inline constexpr int ButtonCount = 4;

// Every text of the window that a command reads: the cells (row by row), the capacity and
// the three parameters.
struct TWindowTexts {
    std::array<std::string, 2 * ItemCount> Cells;
    std::string Capacity;
    std::string PopulationSize;
    std::string MutationRate;
    std::string CrossoverRate;

    std::string& Cell(int column, int row) {
        return Cells[static_cast<std::size_t>(row * ItemCount + column)];
    }
    const std::string& Cell(int column, int row) const {
        return Cells[static_cast<std::size_t>(row * ItemCount + column)];
    }
    friend bool operator==(const TWindowTexts&, const TWindowTexts&) = default;
};

// The selection shown: '1' for an item shown packed, '0' for one crossed out, item 1 first;
// and the two total fields.
struct TShownSelection {
    std::string Pictures = "1111111111";
    std::string TotalWeight = "35";
    std::string TotalValue = "44";
    friend bool operator==(const TShownSelection&, const TShownSelection&) = default;
};

// What a press must do, worked out apart from the window: the display, the random table and
// the optimum by plain rules of their own, the generations with the engine on a copy of the
// window's texts and of its random source.
class TExpectedWindow {
  public:
    struct TOutcome {
        std::optional<std::string> Failure;  // the failure box's text
        bool ChartDrawn = false;
    };

    // The window as it starts, all texts included, with the random source where it stands.
    explicit TExpectedWindow(std::uint32_t randomSeed);
    TExpectedWindow(const TExpectedWindow&) = delete;
    TExpectedWindow& operator=(const TExpectedWindow&) = delete;

    // The texts as the window holds them before a press.
    void TakeTexts(const TWindowTexts& texts);
    TOutcome Press(TButton button);

    TWindowTexts Texts() const;
    const TShownSelection& Shown() const { return shown_; }
    const TRucksackGeneration* Generation() const { return generation_.get(); }
    std::uint32_t RandomSeed() const { return random_.RandomSeed; }

  private:
    // Value of a selection read in the program's order: each packed item's value, then its
    // weight, the capacity last; 0 over the capacity.
    std::int64_t Value(const TIndividual& selection) const;
    TIndividual Optimum() const;
    void RandomTable();
    void Show(const TIndividual& selection);
    void FirstGeneration(TOutcome& outcome);

    TMemoryItemTable table_;
    std::string populationSize_ = "50";
    std::string mutationRate_ = "5";
    std::string crossoverRate_ = "70";
    TRandomSource random_;
    std::unique_ptr<TRucksackGeneration> generation_;
    TShownSelection shown_;
};
