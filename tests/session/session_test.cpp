// A long session of random actions on the real window: good and bad texts in every field,
// presses of all four buttons, every failure box closed as it appears. After each action the
// window must show what independent rules say the action is worth and keep its invariants;
// the same session once more, from a fresh window, must give the same screens step by step.
#include <QClipboard>
#include <QCryptographicHash>
#include <QTest>
#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <iostream>
#include <optional>
#include <random>

#include "expected_window.h"
#include "failure_boxes.h"
#include "ga/random.h"
#include "runtime/convert.h"
#include "runtime/failure.h"
#include "session_checks.h"
#include "table_model.h"
#include "text_grammar.h"
#include "widgets/paint_box.h"
#include "window_fixture.h"

namespace {

constexpr std::uint32_t SessionSeed = 7;
constexpr int ActionCount = 5000;

enum class TAction {
    Cell,
    Capacity,
    PopulationSize,
    MutationRate,
    CrossoverRate,
    Zufall,
    Start,
    Naechste,
    BesteBelegung,
    TypedOver,  // a cell typed over and ended by an arrow key, Tab, Shift+Tab or Return
    PasteBlock,
    Undo  // Ctrl+Z, Ctrl+Y or Ctrl+Shift+Z on the grid
};
// How often each action comes, in the order above.
constexpr std::array<int, 12> ActionWeights{34, 8, 6, 4, 4, 9, 12, 17, 6, 8, 5, 6};

bool IsPress(TAction action) {
    return action >= TAction::Zufall && action <= TAction::BesteBelegung;
}
bool IsTyping(TAction action) {
    return action < TAction::Zufall;
}
constexpr std::array<const char*, ButtonCount> ButtonNames{"B_Zufall", "B_Start", "B_Naechste",
                                                           "B_BesteBelegung"};

struct TCounts {
    int Actions = 0;
    int Windows = 0;
    int TypedTexts = 0;
    int RefusedTexts = 0;  // of those, texts that the conversion refuses
    int TypedByKeys = 0;   // of those, typed key by key
    std::array<int, ButtonCount> Presses{};
    int DisabledPresses = 0;
    int ConversionFailures = 0;
    int SizeFailures = 0;
    int PasteRefusals = 0;
    int TypedOver = 0;
    int Pastes = 0;
    int Undos = 0;
    int GenerationCommands = 0;      // that drew a chart
    int FullPopulationCommands = 0;  // of those, on 200 individuals
};

// Keys can type printable ASCII only; other texts are set as a whole.
bool Typeable(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

// Replaces a field's text as the user does: everything selected and deleted, then typed.
void TypeKeys(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

class Session : public WindowTest {
  protected:
    // The whole session from the random source's start state, in a row of fresh windows; a
    // digest of the screen after each action.
    std::vector<QByteArray> Run(TCounts& counts);

    // A new window in place of the current one, as at a start of the program, with the
    // random source going on where it stands.
    void FreshWindow();

  private:
    struct TStep {
        TAction Action;
        std::string Log;
        TFailureBoxesSeen Boxes;
        TExpectedWindow::TOutcome Outcome;
    };

    TStep Act(TAction action, std::mt19937& rng, TTextGrammar& grammar, TCounts& counts);
    // A cell typed over key by key and ended by a key that moves; a block pasted on a cell;
    // an undo or redo on the grid. Each sets what the table must then hold in `table`.
    std::function<void()> TypingOver(std::mt19937& rng, TTextGrammar& grammar, std::string& log,
                                     TTable& table);
    std::function<void()> Pasting(std::mt19937& rng, TTextGrammar& grammar, std::string& log,
                                  TTable& table, std::optional<std::string>& refusal);
    std::function<void()> Undoing(std::mt19937& rng, std::string& log, TTable& table);
    // The table's history after the action, and the texts the window must now hold.
    void Record(TAction action, const TStep& step, bool byKeys, const TTable& modelled);
    TTable Table() const;
    // What typing a random text into a random field or cell does; its log line.
    std::function<void()> Typing(TAction action, std::mt19937& rng, TTextGrammar& grammar,
                                 TCounts& counts, std::string& log);
    // The editor of a cell, opened with F2 as the user does.
    QLineEdit* OpenCellEditor(int column, int row) const;
    void Check(const TStep& step, const QImage& chartBefore, TCounts& counts);
    QByteArray Digest(const TStep& step) const;

    TWindowTexts Texts() const;
    TShownSelection Shown() const;
    QImage ChartOf(const TGeneration& generation) const;
    TPaintBox* Chart() const { return Control<TPaintBox>(QStringLiteral("PaintBox1")); }

    std::optional<TExpectedWindow> expected_;
    std::optional<TTableHistoryModel> history_;
    // Before the action: the cell whose editor is open, if any, and whether the capacity
    // field has the focus.
    std::optional<std::pair<int, int>> editorBefore_;
    bool capacityFocusedBefore_ = false;
    int typedColumn_ = 0, typedRow_ = 0;  // the cell the last typing action went to
    const TGeneration* lastGeneration_ = nullptr;
    TFitness lastBest_ = 0;
    QByteArray chartDigest_;
};

TWindowTexts Session::Texts() const {
    TWindowTexts texts;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < ItemCount; ++column) {
            texts.Cell(column, row) = Grid()->Cell(column, row).toStdString();
        }
    }
    texts.Capacity = Edit(QStringLiteral("T_Gewicht"))->text().toStdString();
    texts.PopulationSize = Edit(QStringLiteral("E_Groesse"))->text().toStdString();
    texts.MutationRate = Edit(QStringLiteral("E_Mutation"))->text().toStdString();
    texts.CrossoverRate = Edit(QStringLiteral("E_Kreuzung"))->text().toStdString();
    return texts;
}

TShownSelection Session::Shown() const {
    return {PicturesShown(), Edit(QStringLiteral("E_Gesamtgewicht"))->text().toStdString(),
            Edit(QStringLiteral("E_Gesamtnutzen"))->text().toStdString()};
}

QImage Session::ChartOf(const TGeneration& generation) const {
    const TPaintBox* shown = Chart();
    TPaintBox fresh;
    fresh.setFont(shown->font());
    fresh.setPalette(shown->palette());
    fresh.setBackgroundRole(shown->backgroundRole());
    fresh.resize(shown->size());
    generation.Draw(fresh);
    return fresh.Image();
}

Session::TStep Session::Act(TAction action, std::mt19937& rng, TTextGrammar& grammar,
                            TCounts& counts) {
    TStep step{action, "", {}, {}};
    std::function<void()> act;
    TStringGrid* grid = Grid();
    editorBefore_.reset();
    if (grid->indexWidget(grid->currentIndex()) != nullptr) {
        editorBefore_.emplace(grid->currentColumn(), grid->currentRow());
    }
    capacityFocusedBefore_ = QApplication::focusWidget() == Edit(QStringLiteral("T_Gewicht"));
    TTable modelled;
    bool byKeys = false;
    if (action == TAction::TypedOver) {
        act = TypingOver(rng, grammar, step.Log, modelled);
        ++counts.TypedOver;
    } else if (action == TAction::PasteBlock) {
        act = Pasting(rng, grammar, step.Log, modelled, step.Outcome.Failure);
        ++counts.Pastes;
    } else if (action == TAction::Undo) {
        act = Undoing(rng, step.Log, modelled);
        ++counts.Undos;
    } else if (IsPress(action)) {
        const auto index =
            static_cast<std::size_t>(action) - static_cast<std::size_t>(TAction::Zufall);
        QPushButton* pushed = Button(QString::fromLatin1(ButtonNames[index]));
        step.Log = std::string("press ") + ButtonNames[index];
        ++counts.Presses[index];
        if (!pushed->isEnabled()) {
            step.Log += " (disabled)";
            ++counts.DisabledPresses;
        }
        step.Outcome = expected_->Press(static_cast<TButton>(index));
        act = [pushed] { pushed->click(); };
    } else {
        const int typedBefore = counts.TypedByKeys;
        act = Typing(action, rng, grammar, counts, step.Log);
        byKeys = counts.TypedByKeys != typedBefore;
    }
    step.Boxes = FailureBoxesClosedDuring(act);
    if (step.Boxes.Count > 0) {
        step.Log += ": " + step.Boxes.Last.Text.toStdString();
    }
    Record(action, step, byKeys, modelled);
    return step;
}

TTable Session::Table() const {
    TTable table;
    const TWindowTexts texts = Texts();
    table.Cells = texts.Cells;
    table.Capacity = texts.Capacity;
    return table;
}

void Session::Record(TAction action, const TStep& step, bool byKeys, const TTable& modelled) {
    using TKind = TTableHistoryModel::TKind;
    TTableHistoryModel& history = *history_;
    // Texts typed are no command: the window's are taken as they stand, and the history
    // must hold them as one step of what the user did.
    if (IsTyping(action)) {
        expected_->TakeTexts(Texts());
        const TTable now = Table();
        if (action == TAction::Cell) {
            // Typed key by key, in an editor opened anew (the focus taken from an open one
            // closes it); set, it goes on with the open editor of its own cell.
            const std::pair<int, int> cell{typedColumn_, typedRow_};
            const bool inEditor = byKeys || editorBefore_ == cell;
            history.Change(now, inEditor ? TKind::Editor : TKind::Whole,
                           !byKeys && editorBefore_ == cell && history.Open(TKind::Editor));
        } else if (action == TAction::Capacity) {
            const bool focused = byKeys || capacityFocusedBefore_;
            history.Change(now, focused ? TKind::Capacity : TKind::Whole,
                           capacityFocusedBefore_ && history.Open(TKind::Capacity));
        } else if (byKeys) {
            history.Settle();  // the focus left the grid's editor or the capacity
        }
    } else if (action == TAction::Zufall) {
        // The random table is one step, which ends any step still open.
        history.Settle();
        const TWindowTexts texts = expected_->Texts();
        const TTable now{texts.Cells, texts.Capacity};
        if (now != history.Current()) {
            history.Change(now, TKind::Whole, false);
        }
    } else if (!IsPress(action)) {
        // The modelled table is what the window must hold; the parameters stay.
        TWindowTexts texts = expected_->Texts();
        texts.Cells = modelled.Cells;
        texts.Capacity = modelled.Capacity;
        expected_->TakeTexts(texts);
        if (action != TAction::Undo) {
            history.Settle();
            history.Change(modelled, TKind::Whole, false);
        }
    }
    // A box takes the focus: an open editor closes, the capacity's stretch of typing ends.
    if (step.Boxes.Count > 0 || !(Grid()->indexWidget(Grid()->currentIndex()) != nullptr)) {
        if (history.Open(TKind::Editor) || step.Boxes.Count > 0) {
            history.Settle();
        }
    }
    if (QApplication::focusWidget() != Edit(QStringLiteral("T_Gewicht")) &&
        history.Open(TKind::Capacity)) {
        history.Settle();
    }
}

std::function<void()> Session::TypingOver(std::mt19937& rng, TTextGrammar& grammar,
                                          std::string& log, TTable& table) {
    const int column = std::uniform_int_distribution<int>(0, ItemCount - 1)(rng);
    const int row = std::uniform_int_distribution<int>(0, 1)(rng);
    std::string text = grammar.CellText();
    if (text.empty() || text.front() == ' ' || !Typeable(text)) {
        text = std::to_string(std::uniform_int_distribution<int>(0, 99)(rng));
    }
    constexpr std::array<std::pair<TEndKey, Qt::Key>, 7> Ends{{{TEndKey::Left, Qt::Key_Left},
                                                               {TEndKey::Right, Qt::Key_Right},
                                                               {TEndKey::Up, Qt::Key_Up},
                                                               {TEndKey::Down, Qt::Key_Down},
                                                               {TEndKey::Tab, Qt::Key_Tab},
                                                               {TEndKey::Backtab, Qt::Key_Backtab},
                                                               {TEndKey::Return, Qt::Key_Return}}};
    const auto [end, key] = Ends[static_cast<std::size_t>(
        std::uniform_int_distribution<int>(0, static_cast<int>(Ends.size()) - 1)(rng))];
    log = "cell " + std::to_string(column) + "," + std::to_string(row) + " typed over " +
          Quote(text) + ", ended with key " + std::to_string(static_cast<int>(end));
    table = history_->Current();
    table.Cells[static_cast<std::size_t>(row * ItemCount + column)] = text;
    const TAfterEnd after = AfterEnd(end, column, row);
    return [this, column, row, text, key, after] {
        TStringGrid* grid = Grid();
        grid->setFocus();
        grid->setCurrentCell(row, column);
        for (const char c : text) {
            QTest::keyClicks(QApplication::focusWidget(), QString(QChar::fromLatin1(c)));
        }
        ASSERT_NE(grid->indexWidget(grid->currentIndex()), nullptr) << "typing opened no editor";
        QTest::keyClick(QApplication::focusWidget(), key,
                        key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(grid->indexWidget(grid->currentIndex()), nullptr) << "the cell stayed open";
        EXPECT_EQ(grid->currentColumn(), after.Column);
        EXPECT_EQ(grid->currentRow(), after.Row);
        EXPECT_EQ(QApplication::focusWidget() == grid, !after.LeavesGrid);
    };
}

std::function<void()> Session::Pasting(std::mt19937& rng, TTextGrammar& grammar, std::string& log,
                                       TTable& table, std::optional<std::string>& refusal) {
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    // Often the item lines at the first weight, else any shape anywhere.
    const bool itemLines = between(0, 2) == 0;
    const int column = itemLines ? 0 : between(0, ItemCount - 1);
    const int row = itemLines ? 0 : between(0, 1);
    const int lines = itemLines ? between(2, 11) : between(1, 3);
    std::vector<std::vector<std::string>> block;
    for (int line = 0; line < lines; ++line) {
        const int cells = itemLines && between(0, 9) > 0 ? 2 : between(1, 4);
        std::vector<std::string> texts;
        for (int c = 0; c < cells; ++c) {
            std::string text = grammar.CellText();
            for (char& ch : text) {
                ch = (ch == '\t' || ch == '\n' || ch == '\r' || ch == '\0') ? 'x' : ch;
            }
            texts.push_back(text);
        }
        block.push_back(texts);
    }
    const std::string lineBreak = between(0, 1) == 0 ? "\n" : "\r\n";
    std::string clipboard;
    for (const auto& line : block) {
        for (std::size_t c = 0; c < line.size(); ++c) {
            clipboard += (c > 0 ? "\t" : "") + line[c];
        }
        clipboard += lineBreak;  // a line break after every row, as spreadsheets copy
    }
    log =
        "paste at " + std::to_string(column) + "," + std::to_string(row) + ": " + Quote(clipboard);
    table = history_->Current();
    refusal = Paste(table, block, column, row);
    return [this, column, row, clipboard] {
        TStringGrid* grid = Grid();
        grid->setFocus();
        grid->setCurrentCell(row, column);
        QGuiApplication::clipboard()->setText(QString::fromStdString(clipboard));
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    };
}

std::function<void()> Session::Undoing(std::mt19937& rng, std::string& log, TTable& table) {
    const int kind = std::uniform_int_distribution<int>(0, 3)(rng);
    // Undo twice as often as either redo.
    const bool undo = kind < 2;
    const bool shifted = kind == 3;
    log = undo ? "Ctrl+Z" : shifted ? "Ctrl+Shift+Z" : "Ctrl+Y";
    table = undo ? history_->Undo() : history_->Redo();
    return [this, undo, shifted] {
        TStringGrid* grid = Grid();
        grid->setFocus();  // an open editor closes, the capacity's typing ends
        const Qt::Key key = undo || shifted ? Qt::Key_Z : Qt::Key_Y;
        QTest::keyClick(grid, key,
                        shifted ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    };
}

std::function<void()> Session::Typing(TAction action, std::mt19937& rng, TTextGrammar& grammar,
                                      TCounts& counts, std::string& log) {
    QLineEdit* field = nullptr;  // none for a cell
    int column = 0;
    int row = 0;
    std::string text;
    switch (action) {
        case TAction::Cell:
            column = std::uniform_int_distribution<int>(0, ItemCount - 1)(rng);
            row = std::uniform_int_distribution<int>(0, 1)(rng);
            text = grammar.CellText();
            typedColumn_ = column;
            typedRow_ = row;
            break;
        case TAction::Capacity:
            field = Edit(QStringLiteral("T_Gewicht"));
            text = grammar.CapacityText();
            break;
        case TAction::PopulationSize:
            field = Edit(QStringLiteral("E_Groesse"));
            text = grammar.PopulationSizeText();
            break;
        default:
            field = Edit(action == TAction::MutationRate ? QStringLiteral("E_Mutation")
                                                         : QStringLiteral("E_Kreuzung"));
            text = grammar.RateText();
            break;
    }
    ++counts.TypedTexts;
    try {
        StrToInt(text);
    } catch (const EConvertError&) {
        ++counts.RefusedTexts;
    }
    // Now and then key by key, as the user types, a cell in its editor; else set at once.
    const bool byKeys = Typeable(text) && std::bernoulli_distribution(0.25)(rng);
    counts.TypedByKeys += byKeys ? 1 : 0;
    log = (field != nullptr ? field->objectName().toStdString()
                            : "cell " + std::to_string(column) + "," + std::to_string(row)) +
          (byKeys ? " typed " : " := ") + Quote(text);
    return [this, field, column, row, text, byKeys] {
        const QString typed = QString::fromStdString(text);
        if (field != nullptr) {
            byKeys ? TypeKeys(field, typed) : field->setText(typed);
            EXPECT_EQ(field->text(), typed) << "the field holds what was typed";
            return;
        }
        if (byKeys) {
            QLineEdit* editor = OpenCellEditor(column, row);
            ASSERT_NE(editor, nullptr) << "no cell editor opened";
            TypeKeys(editor, typed);
        } else {
            Grid()->SetCell(column, row, typed);
        }
        EXPECT_EQ(Grid()->Cell(column, row), typed) << "the cell holds what was typed";
    };
}

QLineEdit* Session::OpenCellEditor(int column, int row) const {
    TStringGrid* grid = Grid();
    grid->setFocus();
    grid->setCurrentCell(row, column);
    QTest::keyClick(grid, Qt::Key_F2);
    return qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
}

void Session::Check(const TStep& step, const QImage& chartBefore, TCounts& counts) {
    const TWindowTexts texts = Texts();
    EXPECT_TRUE(texts == expected_->Texts())
        << "the window holds " << Describe(texts) << "\nexpected " << Describe(expected_->Texts());

    // A box exactly when the press must fail, with the message it must show.
    EXPECT_EQ(step.Boxes.Count, step.Outcome.Failure.has_value() ? 1 : 0)
        << "expected " << step.Outcome.Failure.value_or("no failure box");
    if (step.Boxes.Count > 0) {
        const TFailureBoxSeen& box = step.Boxes.Last;
        const std::string message = box.Text.toStdString();
        EXPECT_EQ(message, step.Outcome.Failure.value_or(""));
        EXPECT_TRUE(IsProgramMessage(message, texts)) << message;
        EXPECT_EQ(box.Icon, QMessageBox::Critical);
        EXPECT_EQ(box.Buttons, 1);
        EXPECT_TRUE(box.OkButton);
        if (message == SizeFailureText) {
            ++counts.SizeFailures;
        } else if (message.front() == '\'') {
            ++counts.ConversionFailures;
        } else {
            ++counts.PasteRefusals;
        }
    }

    // Exactly one picture of each item, and the display that the press must leave.
    const TShownSelection shown = Shown();
    EXPECT_EQ(shown.Pictures.find('?'), std::string::npos) << shown.Pictures;
    EXPECT_TRUE(shown == expected_->Shown())
        << "shown " << shown.Pictures << ' ' << shown.TotalWeight << '/' << shown.TotalValue
        << ", expected " << expected_->Shown().Pictures << ' ' << expected_->Shown().TotalWeight
        << '/' << expected_->Shown().TotalValue;
    EXPECT_EQ(random.RandomSeed, expected_->RandomSeed()) << "the same draws";

    // "Nächste Generation" enabled exactly while a generation exists; the generation's state.
    const TRucksackGeneration* generation = form->Generation();
    EXPECT_EQ(Button(QStringLiteral("B_Naechste"))->isEnabled(), generation != nullptr);
    ASSERT_EQ(generation != nullptr, expected_->Generation() != nullptr);
    if (generation != nullptr) {
        ExpectSameGeneration(*generation, *expected_->Generation());
        int slot = std::max(generation->PopulationSize, 0) + 1;
        while (slot <= MaxPopulationSize && generation->GetIndividual(slot) == TIndividual{}) {
            ++slot;
        }
        EXPECT_GT(slot, MaxPopulationSize)
            << "slot " << slot << " above the population size is not empty";
        if (step.Action == TAction::Start && step.Outcome.ChartDrawn) {
            EXPECT_NE(generation, lastGeneration_) << "Erste Generation makes a new generation";
        } else {
            EXPECT_EQ(generation, lastGeneration_) << "only Erste Generation replaces it";
            EXPECT_GE(generation->BestFitness, lastBest_) << "BestFitness went down";
        }
        lastBest_ = generation->BestFitness;
    }
    lastGeneration_ = generation;

    // The chart: the current generation's after a generation command, otherwise unchanged.
    const QImage& chart = Chart()->Image();
    if (step.Outcome.ChartDrawn && generation != nullptr) {
        EXPECT_TRUE(chart == ChartOf(*generation)) << "not the chart of the current generation";
        chartDigest_ = ImageDigest(chart);
        ++counts.GenerationCommands;
        counts.FullPopulationCommands += generation->PopulationSize == 200 ? 1 : 0;
    } else {
        EXPECT_TRUE(chart == chartBefore) << "the chart changed without a generation command";
    }
}

QByteArray Session::Digest(const TStep& step) const {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const auto add = [&](const std::string& text) {
        hash.addData(QByteArrayView(text.data(), static_cast<qsizetype>(text.size() + 1)));
    };
    const TShownSelection shown = Shown();
    add(shown.Pictures);
    add(shown.TotalWeight);
    add(shown.TotalValue);
    add(Describe(Texts()));
    add(Button(QStringLiteral("B_Naechste"))->isEnabled() ? "enabled" : "disabled");
    add(step.Boxes.Last.Text.toStdString());
    hash.addData(chartDigest_);
    return hash.result();
}

void Session::FreshWindow() {
    form.reset();
    form = std::make_unique<TForm1>(random);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    expected_.emplace(random.RandomSeed);
    history_.emplace(Table());
    lastGeneration_ = nullptr;
    chartDigest_ = ImageDigest(Chart()->Image());
    EXPECT_TRUE(Texts() == expected_->Texts()) << Describe(Texts());
    EXPECT_TRUE(Shown() == expected_->Shown()) << "the start-up display";
    EXPECT_FALSE(Button(QStringLiteral("B_Naechste"))->isEnabled());
}

std::vector<QByteArray> Session::Run(TCounts& counts) {
    std::mt19937 rng(SessionSeed);
    TTextGrammar grammar(rng);
    std::discrete_distribution<int> pick(ActionWeights.begin(), ActionWeights.end());
    random = TRandomSource{};

    std::vector<QByteArray> digests;
    std::deque<std::string> recent;
    int windowEnd = 0;
    for (int index = 0; index < ActionCount && !HasFailure(); ++index) {
        // Now and then the program starts anew, so that the start state meets every action.
        if (index == windowEnd) {
            FreshWindow();
            ++counts.Windows;
            windowEnd = index + std::uniform_int_distribution<int>(100, 500)(rng);
            recent.push_back(std::to_string(index) + ": a fresh window");
        }
        const QImage chartBefore = Chart()->Image();
        const TStep step = Act(static_cast<TAction>(pick(rng)), rng, grammar, counts);
        // The event loop runs between two actions of the user: repaints, activation after a
        // closed box, focus.
        QCoreApplication::processEvents();
        ++counts.Actions;
        recent.push_back(std::to_string(index) + ": " + step.Log);
        while (recent.size() > 12) {
            recent.pop_front();
        }
        Check(step, chartBefore, counts);
        digests.push_back(Digest(step));
        if (HasFailure()) {
            std::string log;
            for (const std::string& line : recent) {
                log += "\n  " + line;
            }
            ADD_FAILURE() << "after action " << index << "; the last actions:" << log;
        }
    }
    return digests;
}

void Print(const TCounts& counts) {
    std::cout << "session of " << counts.Actions << " actions in " << counts.Windows
              << " windows; presses:";
    for (int b = 0; b < ButtonCount; ++b) {
        std::cout << ' ' << ButtonNames[static_cast<std::size_t>(b)] << ' '
                  << counts.Presses[static_cast<std::size_t>(b)];
    }
    std::cout << " (" << counts.DisabledPresses << " of B_Naechste while disabled)\n"
              << "texts typed " << counts.TypedTexts << " (" << counts.TypedByKeys
              << " key by key), refused by the conversion " << counts.RefusedTexts << "\n"
              << "failures: not a valid integer value " << counts.ConversionFailures
              << ", population size " << counts.SizeFailures << ", pasted blocks refused "
              << counts.PasteRefusals << "\n"
              << "cells typed over " << counts.TypedOver << ", pastes " << counts.Pastes
              << ", undos and redos " << counts.Undos << "\n"
              << "charts drawn " << counts.GenerationCommands << ", of 200 individuals "
              << counts.FullPopulationCommands << std::endl;
}

TEST_F(Session, KeepsEveryInvariantThroughRandomActionsAndRepeatsItsScreens) {
    TCounts first;
    const std::vector<QByteArray> once = Run(first);
    Print(first);
    ASSERT_FALSE(HasFailure());

    TCounts second;
    const std::vector<QByteArray> again = Run(second);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(once.size(), again.size());
    for (std::size_t index = 0; index < once.size(); ++index) {
        ASSERT_EQ(once[index].toHex().toStdString(), again[index].toHex().toStdString())
            << "the screens differ first after action " << index;
    }
}

}  // namespace
