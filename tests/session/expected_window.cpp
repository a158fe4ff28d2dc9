#include "expected_window.h"

#include "test_tables.h"

TExpectedWindow::TExpectedWindow(std::uint32_t randomSeed) : table_(DefaultTable()) {
    random_.RandomSeed = randomSeed;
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
    controls_.PopulationSize = texts.PopulationSize;
    controls_.MutationRate = texts.MutationRate;
    controls_.CrossoverRate = texts.CrossoverRate;
}

TWindowTexts TExpectedWindow::Texts() const {
    TWindowTexts texts;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < ItemCount; ++column) {
            texts.Cell(column, row) = table_.CellText(column, row);
        }
    }
    texts.Capacity = table_.CapacityText();
    texts.PopulationSize = controls_.PopulationSize;
    texts.MutationRate = controls_.MutationRate;
    texts.CrossoverRate = controls_.CrossoverRate;
    return texts;
}

TShownSelection TExpectedWindow::Shown() const {
    return {controls_.Shown(), controls_.TotalWeight, controls_.TotalValue};
}

TExpectedWindow::TOutcome TExpectedWindow::Press(TButton button) {
    const int charts = chart_.Charts;
    const auto failure = FailureMessage([&] {
        switch (button) {
            case TButton::Zufall:
                commands_.RandomTable();
                break;
            case TButton::Start:
                commands_.FirstGeneration();
                break;
            case TButton::Naechste:
                commands_.NextGeneration();
                break;
            case TButton::BesteBelegung:
                commands_.ShowOptimum();
                break;
        }
    });
    // The window shows the failure's message with a full stop.
    TOutcome outcome;
    if (failure) {
        outcome.Failure = *failure + ".";
    }
    outcome.ChartDrawn = chart_.Charts != charts;
    return outcome;
}
