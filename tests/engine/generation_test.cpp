/*
 * Pins down how a generation is created, how its best individual is chosen and how individuals are
 * read and written. The tests build a generation through TTestGeneration, from a fitness function
 * and a random source or from given fitness values, and then look at its fields. A new random
 * source has seed 0, so the drawn genes are fixed, and comparing RandomSeed values shows whether
 * the number of draws is right. Individuals and genes are numbered from 1.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/failure.h"
#include "test_generation.h"

namespace {

// Counts the genes that are 1: more genes, more fitness.
TFitness Ones(const TIndividual& ind) {
    TFitness n = 0;
    for (auto g : ind.Genes) {
        n += g;
    }
    return n;
}

TEST(GenerationCreate, DrawsIndividualAfterIndividualGeneOneFirst) {
    TRandomSource source;
    auto g = TTestGeneration::Create(Ones, 2, 10, 5, 70, source);
    EXPECT_EQ(GeneString(g->GetIndividual(1)), "0010010000");
    EXPECT_EQ(GeneString(g->GetIndividual(2)), "0001001010");
    TRandomSource twenty;
    for (int i = 0; i < 20; ++i) {
        twenty.Random(2);
    }
    EXPECT_EQ(source.RandomSeed, twenty.RandomSeed) << "exactly 2 x 10 draws";
}

TEST(GenerationCreate, StoresItsParametersAndLeavesUnusedSlotsAndGenesEmpty) {
    TRandomSource source;
    auto g = TTestGeneration::Create(Ones, 7, 10, -5, 500, source);
    EXPECT_EQ(g->PopulationSize, 7);
    EXPECT_EQ(g->GeneCount, 10);
    EXPECT_EQ(g->MutationRate, -5);
    EXPECT_EQ(g->CrossoverRate, 500);
    for (int i = 1; i <= 7; ++i) {
        for (int j = 11; j <= 50; ++j) {
            EXPECT_EQ(g->GetIndividual(i).Gene(j), 0);
        }
    }
    // Slots 8 to 200 can be read although the population is 7: the index is checked against the
    // storage, not against PopulationSize.
    for (int i = 8; i <= 200; ++i) {
        EXPECT_EQ(g->GetIndividual(i), TIndividual{}) << i;
    }
}

TEST(GenerationCreate, TakesTheFirstBestAsBestIndividual) {
    TRandomSource source;
    auto g = TTestGeneration::Create(Ones, 30, 10, 0, 0, source);
    TFitness most = -1;
    int first = 0;
    for (int i = 1; i <= 30; ++i) {
        // Strictly greater keeps the lowest index on a tie, and the start at -1 lets an individual
        // without any ones win.
        if (Ones(g->GetIndividual(i)) > most) {
            most = Ones(g->GetIndividual(i));
            first = i;
        }
    }
    EXPECT_EQ(g->BestFitness, most);
    EXPECT_EQ(g->BestIndividual, g->GetIndividual(first));
    EXPECT_EQ(g->CurrentBest(), g->GetIndividual(first));
}

TEST(GenerationCreate, WithNoIndividualsDrawsNothingAndTakesTheEmptyIndividual) {
    TRandomSource source;
    auto g = TTestGeneration::Create([](const TIndividual&) { return 3; }, 0, 10, 5, 70, source);
    EXPECT_EQ(source.RandomSeed, 0u);
    EXPECT_EQ(g->BestIndividual, TIndividual{});
    // The evaluator gives 3 for whatever it gets, so the empty individual was really valued and
    // not given a default of 0.
    EXPECT_EQ(g->BestFitness, 3);
    EXPECT_EQ(g->CurrentBest(), TIndividual{});
}

TEST(GenerationCreate, RefusesParametersOutsideItsStorageBeforeDrawing) {
    for (int size : {-1, -5, 201, 2147483647}) {
        TRandomSource source;
        try {
            TTestGeneration::Create(Ones, size, 10, 5, 70, source);
            FAIL() << size;
        } catch (const EPopulationSizeError& e) {
            EXPECT_EQ(e.Size(), size);
        }
        EXPECT_EQ(source.RandomSeed, 0u);
    }
    TRandomSource source;
    for (int genes : {0, -1, 51}) {
        EXPECT_THROW(TTestGeneration::Create(Ones, 10, genes, 5, 70, source),
                     std::invalid_argument);
    }
    // Checked before the last Create, which succeeds at the upper limits 200 and 50 and draws from
    // this same source.
    EXPECT_EQ(source.RandomSeed, 0u);
    EXPECT_NO_THROW(TTestGeneration::Create(Ones, 200, 50, 5, 70, source));
}

TEST(GenerationCreate, AFailingEvaluationLeavesNoGenerationBehind) {
    static int alive = 0;
    struct TCounted {
        TCounted() { ++alive; }
        // A declared copy constructor suppresses the implicit move, so moving the evaluator counts
        // as a copy and alive stays exact.
        TCounted(const TCounted&) { ++alive; }
        ~TCounted() { --alive; }
    };
    TCounted counted;
    auto failing = [counted](const TIndividual&) -> TFitness { throw EFailure("kaputt"); };
    // Two at this point: counted and the copy captured in failing.
    const int before = alive;
    TRandomSource source;
    EXPECT_THROW(TTestGeneration::Create(failing, 5, 10, 5, 70, source), EFailure);
    EXPECT_EQ(alive, before) << "the half-made generation and its evaluator are gone";
}

TEST(CurrentBest, TakesTheLowestIndexAmongEqualsAndEvaluatesEachOnce) {
    auto ties = TTestGeneration::WithFitness({1, 9, 4, 9, 0});
    EXPECT_EQ(ties->CurrentBest(), ties->GetIndividual(2));
    EXPECT_EQ(ties->Evaluations, 5);

    auto zeros = TTestGeneration::WithFitness({0, 0, 0});
    EXPECT_EQ(zeros->CurrentBest(), zeros->GetIndividual(1));

    // A search starting from 0 would find nobody here; -3 at index 2 must win over -7 and over the
    // equal -3 at index 3.
    auto negative = TTestGeneration::WithFitness({-7, -3, -3});
    EXPECT_EQ(negative->CurrentBest(), negative->GetIndividual(2));

    auto single = TTestGeneration::WithFitness({5});
    EXPECT_EQ(single->CurrentBest(), single->GetIndividual(1));
    EXPECT_EQ(single->Evaluations, 1);
}

TEST(Individuals, GetAndSetCopyWholeIndividualsAndRefuseSlotsOutsideThePopulation) {
    TRandomSource source;
    auto g = TTestGeneration::Create(Ones, 3, 10, 0, 0, source);
    TIndividual odd;
    for (int j = 1; j <= 50; ++j) {
        // Gives 5 to 250, all different and within a byte, so a lost or shifted gene shows.
        odd.Gene(j) = static_cast<std::uint8_t>(j * 5);
    }
    g->SetIndividual(2, odd);
    const TIndividual copy = g->GetIndividual(2);
    EXPECT_EQ(copy, odd);
    g->SetIndividual(2, copy);
    EXPECT_EQ(g->GetIndividual(2), odd);

    EXPECT_THROW(g->GetIndividual(0), std::out_of_range);
    EXPECT_THROW(g->GetIndividual(201), std::out_of_range);
    EXPECT_THROW(g->SetIndividual(-1, odd), std::out_of_range);
    EXPECT_THROW(odd.Gene(51), std::out_of_range);
}

}  // namespace
