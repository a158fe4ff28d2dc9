#include <gtest/gtest.h>

#include <cstdint>

#include "lab/core/study_plan.h"

namespace {

// Run r starts from the generator state of the seed advanced by r × 2^20 draws, a draw being
// state := state × 134775813 + 1 mod 2^32. The states below were worked out apart from the
// program, from the closed form of r × 2^20 such steps.
TEST(SeedRule, StartsEachRunFromTheStateWorkedOutApart) {
    struct TCase {
        std::uint32_t Seed;
        std::int32_t Run;
        std::uint32_t State;
    };
    for (const TCase& c : {
             TCase{0, 0, 0},
             TCase{0, 1, 2045771776u},
             TCase{0, 2, 4091543552u},
             TCase{0, 3, 1842348032u},
             TCase{0, 1000, 1367343104u},
             TCase{0, 4095, 2249195520u},
             TCase{4242, 0, 4242},
             TCase{4242, 1, 628101266u},
             TCase{4242, 2, 1256198290u},
             TCase{4242, 4095, 3666874514u},
             TCase{4294967295u, 1, 3526361087u},
             TCase{4294967295u, 4095, 768606207u},
         }) {
        EXPECT_EQ(StartState(c.Seed, c.Run), c.State) << "seed " << c.Seed << ", run " << c.Run;
    }
}

// The same rule stepped draw by draw.
TEST(SeedRule, IsTheStateAfterTwoToTheTwentyDrawsPerRun) {
    std::uint32_t state = 99;
    for (std::int32_t run = 1; run <= 2; ++run) {
        for (int draw = 0; draw < (1 << 20); ++draw) {
            state = state * 134775813u + 1u;
        }
        EXPECT_EQ(StartState(99, run), state) << "run " << run;
    }
}

}  // namespace
