#include <gtest/gtest.h>

#include <cstdint>

#include "lab/core/study_plan.h"

namespace {

// Run r starts from the generator state of the seed advanced by r × (2^20 + 1) draws, a draw
// being state := state × 134775813 + 1 mod 2^32. The states below were worked out apart from
// the program, from the closed form of r × (2^20 + 1) such steps.
TEST(SeedRule, StartsEachRunFromTheStateWorkedOutApart) {
    struct TCase {
        std::uint32_t Seed;
        std::int32_t Run;
        std::uint32_t State;
    };
    for (const TCase& c : {
             TCase{0, 0, 0},
             TCase{0, 1, 565182465u},
             TCase{0, 2, 3639116806u},
             TCase{0, 3, 989703199u},
             TCase{0, 1000, 1483979160u},
             TCase{0, 2048, 1815934976u},
             TCase{0, 4095, 4255483699u},
             TCase{4242, 0, 4242},
             TCase{4242, 1, 2555091675u},
             TCase{4242, 2, 3424318024u},
             TCase{4242, 4095, 2557877277u},
             TCase{4294967295u, 1, 3538385916u},
             TCase{4294967295u, 4095, 3686866534u},
         }) {
        EXPECT_EQ(StartState(c.Seed, c.Run), c.State) << "seed " << c.Seed << ", run " << c.Run;
    }
}

// The same rule stepped draw by draw.
TEST(SeedRule, IsTheStateAfterTwoToTheTwentyAndOneDrawsPerRun) {
    std::uint32_t state = 99;
    for (std::int32_t run = 1; run <= 2; ++run) {
        for (int draw = 0; draw < (1 << 20) + 1; ++draw) {
            state = state * 134775813u + 1u;
        }
        EXPECT_EQ(StartState(99, run), state) << "run " << run;
    }
}

// With a stride of 2^20 runs 2,048 apart started exactly 2^31 apart and every draw of one
// mirrored the other's; with the odd stride no two starts differ by a power of two, and the
// last run's draws still end before the sequence comes round to run 0 again.
TEST(SeedRule, TiesNoTwoRunsByAPowerOfTwoAndKeepsTheirStretchesApart) {
    for (std::int32_t apart : {1, 512, 1024, 2048}) {
        const std::uint32_t offset = StartState(0, apart) - StartState(0, 0);
        EXPECT_NE(offset & (offset - 1), 0u) << "runs " << apart << " apart";
        EXPECT_NE(offset, 0u);
    }
    EXPECT_LE(RunStride * (MaxRuns - 1) + DrawsPerRun, std::uint64_t{1} << 32);
}

}  // namespace
