/*
 * Pins the numbers a random source draws to fixed expectations, so a change to the generator shows
 * at once. The draws start from the default state 0, each one first moving the state and then
 * scaling it to the bound. RandomWide is compared with a product worked out separately in this
 * test, and with Random where both accept the bound.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ga/random.h"

namespace {

std::vector<int> Draws(std::uint16_t n, int count) {
    TRandomSource source;
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(source.Random(n));
    }
    return draws;
}

TEST(RandomSource, DrawsTheFixedSequenceFromTheStartState) {
    // The first two states are 1 and 134775814. Times 100 and divided by 2^32 they give 0.00 and
    // 3.14, hence 0 and 3.
    EXPECT_EQ(Draws(100, 8), (std::vector<int>{0, 3, 86, 20, 27, 67, 31, 16}));
    EXPECT_EQ(Draws(2, 8), (std::vector<int>{0, 0, 1, 0, 0, 1, 0, 0}));
    EXPECT_EQ(Draws(15, 8), (std::vector<int>{0, 0, 12, 3, 4, 10, 4, 2}));
}

TEST(RandomSource, BoundsZeroAndOneGiveZeroAndStillAdvance) {
    TRandomSource source;
    EXPECT_EQ(source.Random(0), 0);
    EXPECT_EQ(source.RandomSeed, 1u);
    EXPECT_EQ(source.Random(1), 0);
    EXPECT_EQ(source.RandomSeed, 134775814u);
}

TEST(RandomSource, WideDrawsFollowTheSameRuleBeyondSixteenBits) {
    for (std::uint64_t n : {std::uint64_t{1} << 16, std::uint64_t{4294967295},
                            std::uint64_t{4294967296}, std::uint64_t{4294967296000}}) {
        TRandomSource source{0xDEADBEEF};
        const std::uint64_t r = source.RandomWide(n);
        // Long multiplication in 16-bit limbs, independent of the split the source uses.
        const std::uint64_t seed = source.RandomSeed;
        std::uint64_t parts[4] = {};
        for (int limb = 0; limb < 4; ++limb) {
            // A 32-bit state times a 16-bit limb stays below 2^48, so no partial product
            // overflows.
            parts[limb] = seed * ((n >> (16 * limb)) & 0xFFFF);
        }
        std::uint64_t carry = 0;
        std::uint64_t exact = 0;
        for (int limb = 0; limb < 4; ++limb) {
            const std::uint64_t column = (parts[limb] & 0xFFFF) + carry;
            carry = (parts[limb] >> 16) + (column >> 16);
            const std::uint64_t digit = column & 0xFFFF;
            if (limb >= 2) {  // digits 0 and 1 are the fraction below 2^32
                exact |= digit << (16 * (limb - 2));
            }
        }
        // What is carried out of the fourth digit stands at bit 64 of the product, which is bit 32
        // once the fraction is dropped. For n = 4294967296000, which is 1000 times 2^32, the
        // result is the state times 1000.
        exact |= carry << 32;
        EXPECT_EQ(r, exact) << n;
        EXPECT_LT(r, n);
    }
    // Up to 65535 both draws agree.
    TRandomSource narrow{77};
    TRandomSource wide{77};
    EXPECT_EQ(narrow.Random(65535), wide.RandomWide(65535));
}

TEST(RandomSource, SourcesDrawApartFromEachOther) {
    // Each source keeps its own state: drawing from one leaves another where it stands.
    TRandomSource first;
    TRandomSource second;
    EXPECT_EQ(first.Random(100), 0);
    EXPECT_EQ(first.Random(100), 3);
    EXPECT_EQ(second.RandomSeed, 0u);
    EXPECT_EQ(second.Random(100), 0);
    EXPECT_EQ(first.Random(100), 86);
    EXPECT_EQ(second.Random(100), 3);
}

}  // namespace
