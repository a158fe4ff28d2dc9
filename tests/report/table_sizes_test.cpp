#include <gtest/gtest.h>

#include <cmath>

#include "lab/report/effects.h"

namespace {

TInstance InstanceOf(const std::string& table, int items) {
    TInstance instance;
    instance.Table = table;
    instance.Capacity = 100;
    instance.Weights.assign(static_cast<std::size_t>(items), 3);
    instance.Values.assign(static_cast<std::size_t>(items), 5);
    return instance;
}

TSettingResults Setting(const std::string& table, std::int64_t population, std::int64_t optimal) {
    TSettingResults results;
    results.Setting = {table, 100, population, 5, 70};
    results.Summary.Runs = 10;
    results.Summary.ErtEvaluations = 5'000;
    results.Summary.OptimalSelections = optimal;
    return results;
}

// A ten-item table with 4 optimal selections and a 30-item one with 3,000, at two sizes.
TStudy TwoSizes() {
    TStudy study;
    study.Instances = {InstanceOf("small", 10), InstanceOf("large", 30)};
    for (std::int64_t population : {20, 80}) {
        study.Settings.push_back(Setting("small", population, 4));
        study.Settings.push_back(Setting("large", population, 3'000));
    }
    return study;
}

TEST(ReportEffects, GuessingAndTryingAllOnEachSettingsOwnTable) {
    const TStudy study = TwoSizes();
    EXPECT_FALSE(study.CommonItems().has_value());
    EXPECT_EQ(study.OptimalSelectionsOf(study.Instances[1]), 3'000u);
    const std::vector<TEffect> effects = Effects(study, TLanguage::German);
    const auto table = std::find_if(effects.begin(), effects.end(), [](const TEffect& e) {
        return std::string(e.Axis->Name) == "Tabelle";
    });
    ASSERT_NE(table, effects.end());
    ASSERT_EQ(table->Values.size(), 2u);
    const TEffectValue& small = table->Values[0];
    const TEffectValue& large = table->Values[1];
    EXPECT_DOUBLE_EQ(small.Everything.Median, 1024);
    EXPECT_DOUBLE_EQ(large.Everything.Median, std::exp2(30));
    EXPECT_DOUBLE_EQ(small.BlindErt.Median, 1024.0 / 4);
    EXPECT_DOUBLE_EQ(large.BlindErt.Median, std::exp2(30) / 3'000);
    // Each population size stands for one setting on each table.
    const TEffect& population = effects.front();
    ASSERT_EQ(population.Values.size(), 2u);
    EXPECT_DOUBLE_EQ(population.Values[0].Everything.Q25, 1024 + 0.25 * (std::exp2(30) - 1024));
}

TEST(ReportEffects, OneTableSizeHasOneCount) {
    TStudy study = TwoSizes();
    study.Instances[1] = InstanceOf("large", 10);
    EXPECT_EQ(study.CommonItems(), 10);
}

}  // namespace
