/*
 * Checks that Advance(n) leaves a random source in the state that n single draws would leave it
 * in. Stepped walks there draw by draw and serves as the reference, Jumped gets there with
 * Advance, and both return the final RandomSeed for comparison. Further tests look at the numbers
 * drawn after a jump, the return to the start after 2^32 steps, and two jumps in a row.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "ga/random.h"

namespace {

std::uint32_t Stepped(std::uint32_t state, std::uint64_t steps) {
    TRandomSource source{state};
    for (std::uint64_t i = 0; i < steps; ++i) {
        // The drawn number is dropped; a bound of 0 still moves the state one step.
        source.Random(0);
    }
    return source.RandomSeed;
}

std::uint32_t Jumped(std::uint32_t state, std::uint64_t steps) {
    TRandomSource source{state};
    source.Advance(steps);
    return source.RandomSeed;
}

TEST(RandomJump, LandsWhereSingleStepsLand) {
    for (std::uint32_t state : {0u, 1u, 0xDEADBEEFu, 0xFFFFFFFFu}) {
        for (std::uint64_t steps : {0u, 1u, 2u, 3u, 7u, 8u, 255u, 1000u, 65537u, 1u << 20}) {
            EXPECT_EQ(Jumped(state, steps), Stepped(state, steps))
                << "from " << state << " by " << steps;
        }
    }
}

TEST(RandomJump, DrawsTheSameNumbersAfterTheJump) {
    TRandomSource stepped;
    for (int i = 0; i < 5; ++i) {
        stepped.Random(100);
    }
    TRandomSource jumped;
    jumped.Advance(5);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(jumped.Random(100), stepped.Random(100));
    }
}

TEST(RandomJump, GoesRoundTheWholePeriodOfTwoToTheThirtyTwo) {
    // Multiplier 1 modulo 4 and an odd increment: every one of the 2^32 states comes once.
    constexpr std::uint64_t period = std::uint64_t{1} << 32;
    EXPECT_EQ(Jumped(12345, period), 12345u);
    EXPECT_EQ(Jumped(12345, period + 3), Stepped(12345, 3));
    // 4,096 stretches of 2^20 steps each fill the period exactly, without meeting earlier.
    EXPECT_NE(Jumped(0, 4095 * (std::uint64_t{1} << 20)), 0u);
    EXPECT_EQ(Jumped(0, 4096 * (std::uint64_t{1} << 20)), 0u);
}

TEST(RandomJump, JumpsAddUp) {
    for (std::uint64_t a : {1u, 17u, 1u << 20, 3u << 20}) {
        for (std::uint64_t b : {0u, 5u, 999983u}) {
            TRandomSource twice{42};
            twice.Advance(a);
            twice.Advance(b);
            EXPECT_EQ(twice.RandomSeed, Jumped(42, a + b));
        }
    }
    // 2^64 - 1 steps are 2^32 - 1 steps modulo the period, so both jumps end in the same state.
    EXPECT_EQ(Jumped(7, ~std::uint64_t{0}), Jumped(7, 0xFFFFFFFFu));
}

}  // namespace
