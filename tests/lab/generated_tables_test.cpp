/*
 * Checks the tables generated from a text of class, item count, range and instance number. One
 * test holds every listed class to its bounds and to the capacity formula, and another redraws a
 * table by hand from the hashed seed. The rest load tables through LoadTable, to compare spellings
 * of the same parameters, or feed the parser texts with one wrong part and expect the matching
 * fault.
 */
#include <gtest/gtest.h>

#include <string>

#include "ga/random.h"
#include "lab/core/generated_tables.h"
#include "lab/core/tables.h"

namespace {

TGeneratedParameters Parameters(const std::string& text) {
    const TGeneratedParse parsed = ParseGeneratedParameters(text);
    EXPECT_TRUE(parsed.Parameters) << text;
    // Falls back to default parameters after a failed parse, so the failure is reported with its
    // text and no empty optional is read.
    return parsed.Parameters.value_or(TGeneratedParameters{});
}

TEST(GeneratedTables, EachClassKeepsItsRuleAndTheCapacityRule) {
    for (const std::string_view name : GeneratedClasses) {
        for (const std::int32_t r : {1, 9, 1000, 10000000}) {
            const std::string text = std::string(name) + ":50:" + std::to_string(r) + ":37";
            SCOPED_TRACE(text);
            const TItemList items = GenerateTable(Parameters(text));
            ASSERT_EQ(items.Size(), 50);
            // Whole-number division: for ranges 1 and 9 this is 0, so a strong table then has
            // values equal to its weights.
            const std::int32_t tenth = r / 10;
            std::int64_t total = 0;
            for (std::size_t i = 0; i < 50; ++i) {
                const std::int32_t w = items.Weights[i];
                const std::int32_t v = items.Values[i];
                total += w;
                if (name == "similar-weights") {
                    EXPECT_TRUE(w >= 100000 && w <= 100100 && v >= 1 && v <= 1000);
                    continue;
                }
                // Handled before the general weight check because here the weight is built from
                // the value and may exceed r by a tenth.
                if (name == "inverse-strong") {
                    EXPECT_TRUE(v >= 1 && v <= r && w == v + tenth);
                    continue;
                }
                EXPECT_TRUE(w >= 1 && w <= r);
                if (name == "uncorrelated") {
                    EXPECT_TRUE(v >= 1 && v <= r);
                } else if (name == "weak") {
                    // The lower bound stops at 1: with r = 1000 and w = 50, the value lies between
                    // 1 and 150.
                    EXPECT_TRUE(v >= std::max(1, w - tenth) && v <= w + tenth);
                } else if (name == "strong") {
                    EXPECT_EQ(v, w + tenth);
                } else if (name == "almost-strong") {
                    EXPECT_TRUE(v >= w + tenth - r / 500 && v <= w + tenth + r / 500);
                } else {
                    // Any class not named above lands here, so a class added to GeneratedClasses
                    // needs its own branch unless its values equal its weights.
                    EXPECT_EQ(v, w);
                }
            }
            // Multiplies before dividing, in 64 bits, since 37 times a total near 500000000 would
            // overflow 32. A total of 50 gives 1850 / 101 = 18.
            EXPECT_EQ(items.Capacity, static_cast<std::int32_t>(37 * total / 101));
        }
    }
}

TEST(GeneratedTables, DrawItemByItemWeightFirstFromTheDocumentedSeed) {
    const TGeneratedParameters parameters = Parameters("weak:3:1000:2");
    std::uint32_t hash = 2166136261u;
    for (const char c : std::string("gen:weak:3:1000:2")) {
        // The hash covers the text with its gen: prefix. Unsigned arithmetic wraps modulo 2^32,
        // and the cast keeps a character from being sign-extended.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    EXPECT_EQ(GeneratedSeed(parameters), hash);
    // This second source must make the same draws in the same order as GenerateTable, because one
    // extra or swapped draw would shift all later numbers.
    TRandomSource random{hash};
    const TItemList items = GenerateTable(parameters);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto w = static_cast<std::int32_t>(1 + random.RandomWide(1000));
        const auto v =
            static_cast<std::int32_t>(w - 100 + static_cast<std::int64_t>(random.RandomWide(201)));
        EXPECT_EQ(items.Weights[i], w);
        // The floor of 1 is applied after the draw, so it uses up no further random number: w = 50
        // with a draw of 20 gives -30, stored as 1.
        EXPECT_EQ(items.Values[i], std::max(v, 1));
    }
}

TEST(GeneratedTables, TheSameTextIsTheSameTableAndTheNumbersAreNormalised) {
    const TLabTable a = LoadTable("gen:strong:20:1000:5");
    const TLabTable b = LoadTable("gen:strong:020:1000:05");
    EXPECT_EQ(a.Items.Weights, b.Items.Weights);
    // The key ignores leading zeros, while the name below keeps them.
    EXPECT_EQ(a.Key, b.Key);
    EXPECT_EQ(b.Name, "gen:strong:020:1000:05");  // named as given
    EXPECT_NE(LoadTable("gen:strong:20:1000:6").Items.Weights, a.Items.Weights);
    // The capacity grows with K from a small to nearly the whole sum.
    EXPECT_LT(LoadTable("gen:strong:20:1000:1").Items.Capacity,
              LoadTable("gen:strong:20:1000:100").Items.Capacity);
}

TEST(GeneratedTables, RefusesEachWrongPart) {
    // Each text breaks one rule and keeps its other parts valid. Several sit just past a limit,
    // such as 51 items or instance 101, while 50 and 100 are accepted in the tests above.
    const std::vector<std::pair<std::string, EGeneratedFault>> cases = {
        {"strong:20:1000", EGeneratedFault::Form},
        {"strong:20:1000:5:1", EGeneratedFault::Form},
        {"Strong:20:1000:5", EGeneratedFault::Class},
        {"strong:0:1000:5", EGeneratedFault::Items},
        {"strong:51:1000:5", EGeneratedFault::Items},
        {"strong:+5:1000:5", EGeneratedFault::Items},
        {"strong:5:0:5", EGeneratedFault::Range},
        {"strong:5:10000001:5", EGeneratedFault::Range},
        {"strong:5:100:0", EGeneratedFault::Instance},
        {"strong:5:100:101", EGeneratedFault::Instance},
    };
    for (const auto& [text, fault] : cases) {
        SCOPED_TRACE(text);
        const TGeneratedParse parsed = ParseGeneratedParameters(text);
        EXPECT_FALSE(parsed.Parameters);
        EXPECT_EQ(parsed.Fault, fault);
    }
}

}  // namespace
