#include "expected_window.h"

#include "runtime/convert.h"
#include "runtime/failure.h"

TExpectedWindow::TExpectedWindow(std::uint32_t randomSeed) {
    random_.RandomSeed = randomSeed;
    for (int column = 0; column < ItemCount; ++column) {
        const auto item = static_cast<std::size_t>(column);
        table_.SetCellText(column, WeightRow, std::to_string(DefaultWeights[item]));
        table_.SetCellText(column, ValueRow, std::to_string(DefaultValues[item]));
    }
    table_.SetCapacityText("20");
}

void TExpectedWindow::TakeTexts(const TWindowTexts& texts) {
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < ItemCount; ++column) {
            if (table_.CellText(column, row) != texts.Cell(column, row)) {
                table_.SetCellText(column, row, texts.Cell(column, row));
            }
        }
    }
    if (table_.CapacityText() != texts.Capacity) {
        table_.SetCapacityText(texts.Capacity);
    }
    populationSize_ = texts.PopulationSize;
    mutationRate_ = texts.MutationRate;
    crossoverRate_ = texts.CrossoverRate;
}

TWindowTexts TExpectedWindow::Texts() const {
    TWindowTexts texts;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < ItemCount; ++column) {
            texts.Cell(column, row) = table_.CellText(column, row);
        }
    }
    texts.Capacity = table_.CapacityText();
    texts.PopulationSize = populationSize_;
    texts.MutationRate = mutationRate_;
    texts.CrossoverRate = crossoverRate_;
    return texts;
}

std::int64_t TExpectedWindow::Value(const TIndividual& selection) const {
    std::int64_t value = 0;
    std::int64_t weight = 0;
    for (int item = 1; item <= ItemCount; ++item) {
        if (selection.Gene(item) == 1) {
            value += StrToInt(table_.CellText(item - 1, ValueRow));
            weight += StrToInt(table_.CellText(item - 1, WeightRow));
        }
    }
    const std::int64_t capacity = StrToInt(table_.CapacityText());
    return weight > capacity ? 0 : value;
}

TIndividual TExpectedWindow::Optimum() const {
    // Every selection in the search's order, item 1 packed before left out: at each one the
    // best so far is valued first, and only a strictly greater value replaces it.
    TIndividual best;
    for (int leaf = 0; leaf < 1 << ItemCount; ++leaf) {
        TIndividual current;
        for (int item = 1; item <= ItemCount; ++item) {
            current.Gene(item) = (leaf >> (ItemCount - item) & 1) == 0 ? 1 : 0;
        }
        const std::int64_t bestValue = Value(best);
        if (Value(current) > bestValue) {
            best = current;
        }
    }
    return best;
}

void TExpectedWindow::RandomTable() {
    for (int column = 0; column < ItemCount; ++column) {
        for (int row : {WeightRow, ValueRow}) {
            table_.SetCellText(column, row, std::to_string(random_.Random(15)));
        }
    }
}

void TExpectedWindow::Show(const TIndividual& selection) {
    // Item by item, so a refused weight leaves the later pictures and both totals as they were.
    std::int64_t weight = 0;
    for (int item = 1; item <= ItemCount; ++item) {
        const bool packed = selection.Gene(item) == 1;
        shown_.Pictures[static_cast<std::size_t>(item - 1)] = packed ? '1' : '0';
        if (packed) {
            weight += StrToInt(table_.CellText(item - 1, WeightRow));
        }
    }
    shown_.TotalWeight = std::to_string(weight);
    shown_.TotalValue = std::to_string(Value(selection));
}

void TExpectedWindow::FirstGeneration(TOutcome& outcome) {
    // All three parameters are read, in this order, before anything changes.
    const std::int32_t size = StrToInt(populationSize_);
    const std::int32_t mutation = StrToInt(mutationRate_);
    const std::int32_t crossover = StrToInt(crossoverRate_);
    if (size < 0 || size > 200) {
        outcome.Failure = SizeFailureText;
        return;
    }
    generation_ =
        TRucksackGeneration::Create(table_, size, ItemCount, mutation, crossover, random_);
    outcome.ChartDrawn = true;
    Show(generation_->CurrentBest());
}

TExpectedWindow::TOutcome TExpectedWindow::Press(TButton button) {
    TOutcome outcome;
    try {
        switch (button) {
            case TButton::Zufall: {
                RandomTable();
                TIndividual all;
                for (int item = 1; item <= ItemCount; ++item) {
                    all.Gene(item) = 1;
                }
                Show(all);
                break;
            }
            case TButton::Start:
                FirstGeneration(outcome);
                break;
            case TButton::Naechste:
                if (generation_) {
                    generation_->NextGeneration();
                    outcome.ChartDrawn = true;
                    Show(generation_->CurrentBest());
                }
                break;
            case TButton::BesteBelegung:
                Show(Optimum());
                break;
        }
    } catch (const EConvertError& failure) {
        outcome.Failure = std::string(failure.what()) + ".";
    }
    return outcome;
}
