/*
 * Holds the remembering way of valuing selections, TSelectionMemo, against the plain
 * SelectionValue, which reads the table afresh. Random tables, edits and selections must give the
 * same value or the same failure message both ways, and a recording table shows which texts the
 * memo reads and when. The key tests fix how genes 1 to 10 map to a number and back. Finally two
 * generations, one valued through TRucksackGeneration and one the plain way, run side by side from
 * equal random states and are compared after each step, failures included.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "knapsack/backtrack.h"
#include "knapsack/rucksack_generation.h"
#include "knapsack/selection.h"
#include "knapsack/selection_memo.h"
#include "runtime/failure.h"
#include "test_generation.h"
#include "test_tables.h"

namespace {

// What an evaluation gives: "=value", or "!message" of the failure it raised.
template <class Evaluate>
std::string Outcome(Evaluate evaluate) {
    std::string value;
    // The assignment sits inside the guarded call, so value stays empty when evaluate throws. The
    // two prefixes keep a number and a message from ever comparing equal.
    const auto failure = FailureMessage([&] { value = "=" + std::to_string(evaluate()); });
    return failure ? "!" + *failure : value;
}

// Texts a user might type, numbers the conversion accepts and texts it refuses.
const std::vector<std::string> AcceptedTexts = {
    "0",   "1",   "3",     "7",      "14",         "20",          " 5",        "+9",       "-4",
    "$1F", "$ff", "30000", "-30000", "2147483647", "-2147483648", "$FFFFFFFF", "$80000000"};
// 2147483648 is one past the largest 32-bit number and refused, while the hexadecimal $80000000
// above is accepted for the same magnitude. $100000000 needs a ninth digit and is refused.
const std::vector<std::string> RefusedTexts = {"",  " ",   "x",          "7 ",         "-",
                                               "$", "1e3", "2147483648", "$100000000", "zwei"};

// Texts and selections come from one engine, so adding, dropping or reordering a call changes
// everything drawn after it. refusedShare is the probability that Next picks a refused text.
class TTextSource {
  public:
    TTextSource(unsigned seed, double refusedShare) : engine_(seed), refused_(refusedShare) {}

    std::string Next() {
        const auto& pool =
            std::bernoulli_distribution(refused_)(engine_) ? RefusedTexts : AcceptedTexts;
        return pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(engine_)];
    }
    // Mostly plain 0/1 selections, now and then with another gene value among genes 1 to 10
    // or something in the genes that carry no meaning.
    TIndividual Selection() {
        TIndividual selection;
        for (int i = 1; i <= ItemCount; ++i) {
            selection.Gene(i) = static_cast<std::uint8_t>(Below(2));
        }
        // One selection in ten gets a value from 0 to 255 in one of genes 1 to 10. It may happen
        // to be 0 or 1 again; any other value leaves the selection without a key.
        if (Below(10) == 0) {
            selection.Gene(static_cast<int>(Below(10)) + 1) = static_cast<std::uint8_t>(Below(256));
        }
        if (Below(10) == 0) {
            selection.Gene(static_cast<int>(Below(40)) + 11) =
                static_cast<std::uint8_t>(Below(256));
        }
        return selection;
    }
    // Gives 0 to n - 1. n must be at least 1, since 0 - 1 wraps to the largest unsigned number.
    unsigned Below(unsigned n) {
        return std::uniform_int_distribution<unsigned>(0, n - 1)(engine_);
    }

  private:
    std::mt19937 engine_;
    double refused_;
};

TEST(SelectionMemo, GivesWhatSelectionValueGivesOnRandomTablesThroughEdits) {
    int tables = 0;
    for (double refusedShare : {0.0, 0.02, 0.1, 0.4}) {
        for (unsigned seed = 1; seed <= 60; ++seed, ++tables) {
            TTextSource texts(seed, refusedShare);
            TMemoryItemTable table;
            for (int column = 0; column < ItemCount; ++column) {
                table.SetCellText(column, WeightRow, texts.Next());
                table.SetCellText(column, ValueRow, texts.Next());
            }
            table.SetCapacityText(texts.Next());
            // One memo lives through all 400 evaluations of a table, so it has to notice the edits
            // made below. Four shares times 60 seeds make 240 tables.
            TSelectionMemo memo(table);
            for (int evaluation = 0; evaluation < 400; ++evaluation) {
                if (texts.Below(25) == 0) {
                    // Cells 0 to 19 are column times 2 plus row, and 20 is the capacity. Cell 13,
                    // for example, is column 6, row 1: the value of item 7.
                    const unsigned cell = texts.Below(2 * ItemCount + 1);
                    if (cell == 2 * ItemCount) {
                        table.SetCapacityText(texts.Next());
                    } else {
                        table.SetCellText(static_cast<int>(cell / 2), static_cast<int>(cell % 2),
                                          texts.Next());
                    }
                }
                const TIndividual selection = texts.Selection();
                ASSERT_EQ(Outcome([&] { return memo.Value(selection); }),
                          Outcome([&] { return SelectionValue(table, selection); }))
                    << "table " << tables << ", evaluation " << evaluation << ", selection "
                    << GeneString(selection) << ", capacity '" << table.CapacityText() << "'";
            }
        }
    }
}

TEST(SelectionMemo, ReadsEachTextOnceUntilATextChanges) {
    TRecordingTable table;
    WriteDefaultItems(table);
    table.SetCapacityText("20");
    TSelectionMemo memo(table);
    EXPECT_EQ(memo.Value(Packing({2, 5})), 10);
    EXPECT_EQ(memo.Value(Packing({2, 3})), 9);
    EXPECT_THAT(table.Reads, testing::ElementsAre("v2", "w2", "v5", "w5", "c", "v3", "w3"));

    table.Reads.clear();
    table.SetCellText(1, ValueRow, "1");  // item 2 was worth 7
    EXPECT_EQ(memo.Value(Packing({2, 3})), 3);
    // Only the value of item 2 changed, yet the weights, item 3 and the capacity are read again: a
    // change of one text drops everything remembered.
    EXPECT_THAT(table.Reads, testing::ElementsAre("v2", "w2", "v3", "w3", "c"));

    // The whole search: the empty best reads the capacity, the first leaf every cell, and
    // then nothing is read again.
    table.Reads.clear();
    EXPECT_EQ(GeneString(OptimalSelection(table)), "1111010111");
    EXPECT_EQ(table.Reads.size(), 21u);
    EXPECT_EQ(table.Reads.front(), "c");
    EXPECT_EQ(table.Reads[1], "v1");
    EXPECT_EQ(table.Reads.back(), "w10");
}

TEST(SelectionMemo, ReadsARefusedTextAgainAtEveryEvaluationThatPacksIt) {
    TRecordingTable table;
    WriteDefaultItems(table);
    table.SetCapacityText("20");
    table.SetCellText(2, WeightRow, "eins ");
    TSelectionMemo memo(table);
    EXPECT_EQ(Outcome([&] {
                  return memo.Value(Packing({1, 3}));
              }),
              "!'eins ' is not a valid integer value");
    EXPECT_THAT(table.Reads, testing::ElementsAre("v1", "w1", "v3", "w3"));
    // What was read is kept; the refused text is read and refused again.
    table.Reads.clear();
    EXPECT_EQ(Outcome([&] {
                  return memo.Value(Packing({1, 3}));
              }),
              "!'eins ' is not a valid integer value");
    // The value of item 3 was read before its weight failed and is kept too, so a single read
    // remains. The capacity is not reached.
    EXPECT_THAT(table.Reads, testing::ElementsAre("w3"));
    // Left out, the refused item is not read, and the other values are there.
    EXPECT_EQ(memo.Value(Packing({1, 2})), 11);
    table.SetCellText(2, WeightRow, "1");
    EXPECT_EQ(memo.Value(Packing({1, 3})), 6);
}

// The key worked out here from its definition: genes 1 to 10 as bits, -1 for another value.
int KeyOf(const TIndividual& selection) {
    int key = 0;
    for (int i = 1; i <= ItemCount; ++i) {
        // Genes are unsigned, so this one comparison covers every value other than 0 and 1.
        if (selection.Gene(i) > 1) {
            return -1;
        }
        key += selection.Gene(i) << (i - 1);
    }
    return key;
}

TEST(SelectionKey, NumbersGenesOneToTenAndIsTheInverseOfSelectionOfKey) {
    TTextSource source(7, 0);
    for (int i = 0; i < 20000; ++i) {
        TIndividual selection = source.Selection();
        // Every third selection gets a single bit, 1 to 128, in one gene. Only 1 is a valid gene
        // value; the other seven must give -1, which a key built from the lowest bit alone would
        // miss.
        if (i % 3 == 0) {
            selection.Gene(static_cast<int>(source.Below(10)) + 1) =
                static_cast<std::uint8_t>(1u << source.Below(8));
        }
        ASSERT_EQ(SelectionKey(selection), KeyOf(selection)) << GeneString(selection);
    }
    // The text has gene 1 first and the literal has it last, as the lowest bit. Both patterns read
    // the same from either end, so they match digit for digit: 1+512 = 513 and 2+256 = 258.
    EXPECT_EQ(SelectionKey(FromGenes("1000000001")), 0b1000000001);
    EXPECT_EQ(SelectionKey(FromGenes("0100000010")), 0b0100000010);
    for (int key = 0; key < SelectionCount; ++key) {
        const TIndividual selection = SelectionOfKey(key);
        ASSERT_EQ(SelectionKey(selection), key);
        for (int gene = ItemCount + 1; gene <= MaxGeneCount; ++gene) {
            ASSERT_EQ(selection.Gene(gene), 0) << key;
        }
    }
    EXPECT_EQ(SelectionOfKey(SelectionCount - 1), AllItemsPacked());
    EXPECT_THROW(SelectionOfKey(-1), std::out_of_range);
    EXPECT_THROW(SelectionOfKey(SelectionCount), std::out_of_range);
}

TEST(SelectionMemo, ValuesOtherGeneValuesThePlainWayAndIgnoresGenesBeyondTen) {
    TRecordingTable table;
    WriteDefaultItems(table);
    table.SetCapacityText("20");
    table.SetCellText(3, ValueRow, "vier");
    TSelectionMemo memo(table);
    // Gene 4 = 2 leaves item 4 out: its refused value is never read.
    TIndividual two = Packing({1, 8});
    two.Gene(4) = 2;
    EXPECT_EQ(SelectionKey(two), -1);
    EXPECT_EQ(memo.Value(two), 14);
    EXPECT_EQ(memo.Value(two), 14);
    // The same five reads appear twice: a selection without a key is valued from the texts each
    // time and nothing is remembered for it.
    EXPECT_THAT(table.Reads,
                testing::ElementsAre("v1", "w1", "v8", "w8", "c", "v1", "w1", "v8", "w8", "c"));
    TIndividual tagged = Packing({1, 8});
    tagged.Gene(11) = 1;
    tagged.Gene(50) = 200;
    // Genes 1 and 8 give 1+128 = 129; genes 11 and 50 do not enter the key.
    EXPECT_EQ(SelectionKey(tagged), 0b0010000001);
    EXPECT_EQ(memo.Value(tagged), 14);
    EXPECT_EQ(Outcome([&] { return memo.Value(Packing({4})); }),
              "!'vier' is not a valid integer value");
}

// The knapsack generation next to a twin valued the plain way, each with a random source of
// its own from the same state: after every step of a session they must agree in everything,
// the failure and the draws before it included.
class TwinGenerations : public testing::Test {
  protected:
    void Start(std::int32_t size, std::int32_t mutation, std::int32_t crossover) {
        // When Create throws, the assignment below never happens and the pointer keeps what it
        // had. Without these resets a generation of an earlier session would pass for the new one.
        // The random sources are not reset, so a second Start continues both sequences.
        memo.reset();
        plain.reset();
        const auto memoOutcome = Outcome([&] {
            memo = TRucksackGeneration::Create(table, size, 10, mutation, crossover, memoRandom);
            return memo->BestFitness;
        });
        const auto plainOutcome = Outcome([&] {
            // The evaluator captures the fixture and reads its table at each call, so edits
            // between steps reach the plain twin as well.
            plain = TTestGeneration::Create(
                [this](const TIndividual& s) { return SelectionValue(table, s); }, size, 10,
                mutation, crossover, plainRandom);
            return plain->BestFitness;
        });
        EXPECT_EQ(memoOutcome, plainOutcome);
        EXPECT_EQ(memoRandom.RandomSeed, plainRandom.RandomSeed);
    }

    // Needs a Start that succeeded, since both pointers are used unchecked. The twins are compared
    // after a failed step too, so a failure must leave them in the same state.
    std::string Step() {
        const auto memoOutcome = Outcome([&] {
            memo->NextGeneration();
            return memo->BestFitness;
        });
        const auto plainOutcome = Outcome([&] {
            plain->NextGeneration();
            return plain->BestFitness;
        });
        EXPECT_EQ(memoOutcome, plainOutcome);
        ExpectAlike();
        return memoOutcome;
    }

    void ExpectAlike() {
        // A failed ASSERT returns from this function only, which spares the dereferences below;
        // the calling test goes on.
        ASSERT_TRUE(memo && plain);
        EXPECT_EQ(memoRandom.RandomSeed, plainRandom.RandomSeed);
        EXPECT_EQ(memo->BestFitness, plain->BestFitness);
        EXPECT_EQ(memo->BestIndividual, plain->BestIndividual);
        EXPECT_EQ(memo->Individuals, plain->Individuals);
        // Valuing may itself fail while a cell is refused, and then the two messages have to
        // match.
        EXPECT_EQ(Outcome([&] { return memo->Fitness(memo->CurrentBest()); }),
                  Outcome([&] { return plain->Fitness(plain->CurrentBest()); }));
    }

    // The generations work on this table and these sources. Members are destroyed in reverse
    // order, so the generations go first.
    TMemoryItemTable table = DefaultTable();
    TRandomSource memoRandom;
    TRandomSource plainRandom;
    std::unique_ptr<TRucksackGeneration> memo;
    std::unique_ptr<TTestGeneration> plain;
};

TEST_F(TwinGenerations, AgreeThroughTheWorkedSequenceAndEditsBetweenSteps) {
    Start(50, 5, 70);
    ExpectAlike();
    EXPECT_EQ(Step(), "=35");
    Step();
    Step();
    EXPECT_EQ(GeneString(memo->CurrentBest()), "0110001111");
    table.SetCellText(7, ValueRow, "0");  // item 8 was worth 10
    Step();
    EXPECT_EQ(memo->Fitness(Packing({8})), 0);
    table.SetCapacityText("12");
    Step();
    // A source of its own fills the table, so the twins' sources stay where they are.
    TRandomSource other;
    RandomItems(table, other);
    for (int i = 0; i < 5; ++i) {
        Step();
    }
    Start(200, 30, 100);
    for (int i = 0; i < 5; ++i) {
        Step();
    }
}

TEST_F(TwinGenerations, MeetARefusedCellAtTheSamePointWithTheSameDraws) {
    Start(50, 5, 70);
    Step();
    // Packed somewhere in the population: the step fails while valuing the parents.
    table.SetCellText(1, WeightRow, "drei ");
    EXPECT_EQ(Step(), "!'drei ' is not a valid integer value");
    table.SetCellText(1, WeightRow, "3");
    // With the text repaired the same generations step on: the failed step has not made them
    // unusable.
    Step();

    // Packed by nobody: only a mutated child packs it, met after all draws of the step.
    Start(50, 100, 70);
    for (int i = 1; i <= memo->PopulationSize; ++i) {
        TIndividual individual = memo->GetIndividual(i);
        // Clearing gene 10 in both twins leaves no parent that reads the value of item 10, so the
        // refused text can only be met through a child.
        individual.Gene(10) = 0;
        memo->SetIndividual(i, individual);
        plain->SetIndividual(i, individual);
    }
    table.SetCellText(9, ValueRow, "$");
    const std::uint32_t before = memoRandom.RandomSeed;
    EXPECT_EQ(Step(), "!'$' is not a valid integer value");
    EXPECT_NE(memoRandom.RandomSeed, before) << "the children were drawn before the failure";
    table.SetCellText(9, ValueRow, "6");
    Step();

    // A refused capacity fails at the first evaluation of the creation, after all its draws.
    table.SetCapacityText("");
    Start(50, 5, 70);
    // Start has cleared the pointer, so an empty one here shows that this creation failed.
    EXPECT_FALSE(memo);
}

}  // namespace
