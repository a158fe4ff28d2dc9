#include "app/commands.h"

#include "app/screen_reader_texts.h"
#include "knapsack/backtrack.h"
#include "knapsack/numbers_read.h"
#include "knapsack/selection.h"
#include "runtime/convert.h"
#include "runtime/failure.h"

TRucksackCommands::TRucksackCommands(TItemTable& table, TWindowControls& controls, TCanvas& chart,
                                     TRandomSource& random)
    : table_(table), controls_(controls), chart_(chart), random_(random) {}

void TRucksackCommands::ShowSelection(TIndividual selection) {
    ShowSelection(selection, TNumbersRead(table_));
}

void TRucksackCommands::ShowSelection(TIndividual selection, const TItemNumbers& numbers) {
    // Item by item, pictures first, so a refused weight leaves the later items as they were.
    TFitness weight = 0;
    for (int item = 1; item <= ItemCount; ++item) {
        const bool packed = selection.Gene(item) == 1;
        controls_.SetPictureVisible(item, packed);
        controls_.SetPictureVisible(item + ItemCount, !packed);
        if (packed) {
            weight += numbers.CellNumber(item - 1, WeightRow);
        }
    }
    const std::string weightText = IntToStr(weight);
    controls_.SetTotalWeightText(weightText);
    const std::string valueText = IntToStr(SelectionValue(numbers, selection));
    controls_.SetTotalValueText(valueText);
    controls_.AnnounceSelection(SelectionAnnouncement(selection, weightText, valueText));
}

void TRucksackCommands::RandomTable() {
    RandomItems(table_, random_);
    ShowSelection(AllItemsPacked());
}

void TRucksackCommands::FirstGeneration() {
    // Everything that can fail comes before anything changes, so a refused parameter or
    // cell loses nothing: the current generation stays with its chart and its display.
    const std::int32_t populationSize = StrToInt(controls_.PopulationSizeText());
    const std::int32_t mutationRate = StrToInt(controls_.MutationRateText());
    const std::int32_t crossoverRate = StrToInt(controls_.CrossoverRateText());
    std::unique_ptr<TRucksackGeneration> next;
    try {
        next = TRucksackGeneration::Create(table_, populationSize, ItemCount, mutationRate,
                                           crossoverRate, random_);
    } catch (const EPopulationSizeError&) {
        throw EPopulationSizeRefused();
    }

    controls_.SetNextGenerationEnabled(true);
    controls_.FocusNextGeneration();
    generation_ = std::move(next);
    DrawChart();
    ShowSelection(generation_->CurrentBest());
}

void TRucksackCommands::NextGeneration() {
    if (!generation_) {
        return;  // the button stays disabled until a generation exists
    }
    generation_->NextGeneration();
    DrawChart();
    ShowSelection(generation_->CurrentBest());
}

void TRucksackCommands::DrawChart() {
    generation_->Draw(chart_);
    controls_.SetChartDescription(ChartDescription(FiguresOf(*generation_, table_)));
}

void TRucksackCommands::ShowOptimum() {
    // The search reads every number it needs; the display then reads none of them again.
    const TNumbersRead numbers(table_);
    ShowSelection(OptimalSelection(numbers), numbers);
}
