// A long session of random actions on the real window: good and bad texts in every field,
// presses of all four buttons, every failure box closed as it appears. After each action the
// window must show what independent rules say the action is worth and keep its invariants;
// the same session once more, from a fresh window, must give the same screens step by step.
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
    BesteBelegung
};
// How often each action comes, in the order above.
constexpr std::array<int, 9> ActionWeights{34, 8, 6, 4, 4, 9, 12, 17, 6};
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
    if (action >= TAction::Zufall) {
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
        act = Typing(action, rng, grammar, counts, step.Log);
    }
    step.Boxes = FailureBoxesClosedDuring(act);
    if (step.Boxes.Count > 0) {
        step.Log += ": " + step.Boxes.Last.Text.toStdString();
    }
    if (action < TAction::Zufall) {
        // A typed text is no command: the next press reads it as it stands.
        expected_->TakeTexts(Texts());
    }
    return step;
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
        ++(message == SizeFailureText ? counts.SizeFailures : counts.ConversionFailures);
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
              << ", population size " << counts.SizeFailures << "\n"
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
