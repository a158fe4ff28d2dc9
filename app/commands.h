#pragma once

#include <memory>
#include <string>

#include "ga/canvas.h"
#include "ga/random.h"
#include "knapsack/item_table.h"
#include "knapsack/rucksack_generation.h"
#include "knapsack/shared_texts.h"  // PopulationSizeMessage
#include "runtime/failure.h"

// A population size outside 0 to 200, refused with PopulationSizeMessage.
class EPopulationSizeRefused : public EFailure {
  public:
    EPopulationSizeRefused() : EFailure(PopulationSizeMessage) {}
};

// What the commands need of the window besides its item table and its chart area. Pictures
// are numbered 1 to 20: picture i shows item i packed, picture i + 10 shows it left out.
class TWindowControls {
  public:
    virtual ~TWindowControls() = default;

    virtual void SetPictureVisible(int picture, bool visible) = 0;
    virtual void SetTotalWeightText(const std::string& text) = 0;
    virtual void SetTotalValueText(const std::string& text) = 0;

    virtual std::string PopulationSizeText() const = 0;
    virtual std::string MutationRateText() const = 0;
    virtual std::string CrossoverRateText() const = 0;

    virtual void SetNextGenerationEnabled(bool enabled) = 0;
    virtual void FocusNextGeneration() = 0;

    // For screen readers only: what the chart now shows, and the selection just shown.
    virtual void SetChartDescription(const std::string& description) = 0;
    virtual void AnnounceSelection(const std::string& announcement) = 0;
};

// The program's four commands and the display of a selection, free of any toolkit: the
// window composes the controls and calls these from its button handlers. Every failure
// passes out to the caller, which shows it.
class TRucksackCommands {
  public:
    // Every command draws from `random`, the window's one source, in the order it runs.
    TRucksackCommands(TItemTable& table, TWindowControls& controls, TCanvas& chart,
                      TRandomSource& random);

    // Shows each item's plain or crossed-out picture, the packed items' total weight, and
    // then the selection's value, and announces it. A refused text ends it where it is met.
    // Each number is read from the table once: a command cannot change the table while it
    // runs.
    void ShowSelection(TIndividual selection);

    // "Zufallsbelegung": a random item table, shown with all ten items packed.
    void RandomTable();

    // "Erste Generation": reads the three parameters and makes a new generation; only when
    // that succeeded does it replace the current one, enable and focus "Nächste Generation",
    // draw the chart and show the population's best. A population size outside 0 to 200 is
    // refused with EPopulationSizeRefused.
    void FirstGeneration();

    // "Nächste Generation": one step of the current generation, its chart and its best.
    // Both generation commands describe the chart they drew.
    void NextGeneration();

    // "optimale Auswahl per Backtracking-Algorithmus ermittelt": the exhaustive optimum.
    void ShowOptimum();

    // The current generation, or none before the first successful "Erste Generation".
    const TRucksackGeneration* Generation() const { return generation_.get(); }

  private:
    // The current generation's chart, drawn and described.
    void DrawChart();
    // ShowSelection reading through `numbers`, which may hold numbers the command has read.
    void ShowSelection(TIndividual selection, const TItemNumbers& numbers);

    TItemTable& table_;
    TWindowControls& controls_;
    TCanvas& chart_;
    TRandomSource& random_;
    std::unique_ptr<TRucksackGeneration> generation_;
};
