#include <gtest/gtest.h>

#include <cmath>

#include "lab/report/atlas_hits.h"
#include "lab/report/atlas_plot.h"
#include "lab/report/effects.h"
#include "lab/report/plot_output.h"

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

// A density-shaded atlas: a cell shows the visits of its selections together, a cell never
// visited its count of selections in grey, darker for more.
TEST(ReportAtlas, BeyondTenItemsEachCellShowsItsSelectionsTogether) {
    TAtlasCloud cloud(4096);
    for (std::size_t key = 0; key < cloud.size(); ++key) {
        // Spread over the plane, all within the capacity of 5,000.
        cloud[key].Weight = static_cast<std::int64_t>(key % 64) * 60;
        cloud[key].Value = static_cast<std::int64_t>(key / 64) * 60;
    }
    // Three selections on one spot, never visited; one alone elsewhere; two visited ones on
    // another spot, 5 and 7 times: 12 visits, the class of 10 to 99.
    for (std::size_t key : {std::size_t{100}, std::size_t{101}, std::size_t{102}}) {
        cloud[key].Weight = 3'000;
        cloud[key].Value = 3'000;
    }
    cloud[200].Weight = cloud[201].Weight = 1'500;
    cloud[200].Value = cloud[201].Value = 900;
    cloud[200].Visits = 5;
    cloud[201].Visits = 7;
    cloud[300].Visits = 1;
    const TAtlasPlot atlas(QStringLiteral("Atlas"), 5'000, cloud, TLanguage::German);
    ASSERT_TRUE(atlas.Dense());
    const QImage image = ImageOf(atlas, 1);
    // The pixel of the point's own cell.
    const auto at = [&](std::size_t key) {
        const QPointF p = atlas.Position(static_cast<int>(key));
        return image.pixelColor(static_cast<int>(std::floor(p.x())),
                                static_cast<int>(std::floor(p.y())));
    };
    EXPECT_EQ(at(200), TAtlasPlot::ClassColour(2, 2));  // 12 visits together
    EXPECT_EQ(at(300), TAtlasPlot::ClassColour(1, 2));
    const QColor three = at(100), one = at(5);
    EXPECT_EQ(three.red(), three.blue());
    EXPECT_EQ(one.red(), one.blue());
    EXPECT_LT(three.red(), one.red());  // darker for more selections
}

TEST(ReportAtlas, ItemsBeyondTheWindowsTenAreNumbered) {
    EXPECT_EQ(ItemName(1), QStringLiteral("Buch"));
    EXPECT_EQ(ItemName(10), QStringLiteral("Telefon"));
    EXPECT_EQ(ItemName(11), QStringLiteral("Gegenstand 11"));
    EXPECT_EQ(ItemName(50), QStringLiteral("Gegenstand 50"));
}

}  // namespace
