#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/commands.h"
#include "fake_controls.h"
#include "ga/random.h"
#include "knapsack/item_table.h"
#include "knapsack/rucksack_generation.h"

// The message with which a population size outside 0 to 200 is refused, as the box shows it.
inline const std::string SizeFailureText = std::string(PopulationSizeMessage) + ".";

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

// What a press must do, worked out apart from the window: the program's commands, free of
// any toolkit and tested on their own, on a copy of the window's texts and of its random
// source, with the controls and the chart area as plain state.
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
    TShownSelection Shown() const;
    const TRucksackGeneration* Generation() const { return commands_.Generation(); }
    std::uint32_t RandomSeed() const { return random_.RandomSeed; }

  private:
    TMemoryItemTable table_;
    TFakeControls controls_;
    TFakeChart chart_;
    TRandomSource random_;
    TRucksackCommands commands_{table_, controls_, chart_, random_};
};
