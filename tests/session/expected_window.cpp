/*
 * Replays a button press on a table, controls and a chart held in memory, to give the result that
 * the real window is compared with. The texts are taken over first, then the press runs the
 * matching command, and the texts, selection and generation can be read afterwards. All this state
 * lasts from one press to the next, so the presses have to come in the same order as in the
 * window.
 */
#include "expected_window.h"

#include <QString>

#include "runtime/failure.h"
#include "test_tables.h"

namespace {

// The box names a refused text of more than 80 characters (UTF-16 units, a pair never
// parted) by its first 80 and "…".
std::string BoxMessage(const EConvertError& refused) {
    const QString text = QString::fromStdString(refused.Text());
    // A text of exactly 80 units is still named whole.
    if (text.size() <= 80) {
        return refused.Message();
    }
    QString start = text.left(80);
    // If unit 80 is the first half of a pair, it is dropped and 79 units remain before the "…".
    if (start.back().isHighSurrogate()) {
        start.chop(1);
    }
    return "'" + (start + QChar(0x2026)).toStdString() + "' is not a valid integer value";
}

}  // namespace

TExpectedWindow::TExpectedWindow(std::uint32_t randomSeed) : table_(DefaultTable()) {
    random_.RandomSeed = randomSeed;
}

void TExpectedWindow::TakeTexts(const TWindowTexts& texts) {
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < ItemCount; ++column) {
            // Only a cell whose text differs is set, so unchanged cells see no call of
            // SetCellText; the capacity is treated alike. The three parameters are plain fields
            // and are simply copied.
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
    std::optional<std::string> failure;
    try {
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
    } catch (const EConvertError& refused) {
        failure = BoxMessage(refused);
    } catch (const EFailure& other) {
        failure = other.Message();
    }
    // The window shows the failure's message with a full stop.
    TOutcome outcome;
    if (failure) {
        outcome.Failure = *failure + ".";
    }
    // The count is compared after the handlers, so a chart drawn before a command failed is
    // reported as well.
    outcome.ChartDrawn = chart_.Charts != charts;
    return outcome;
}
