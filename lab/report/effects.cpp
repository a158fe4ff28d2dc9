/*
 * Condenses a study's results into medians and quartiles, one group for each value of a varied
 * parameter. Effects walks the axes and their values, reads one figure per setting through a small
 * function, and passes the list through Spread to SpreadOf. Two special numbers carry meaning
 * along that path: NaN marks a setting without a figure and is dropped, infinity marks work
 * without bound and is counted.
 */
#include "lab/report/effects.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "lab/core/statistics.h"

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

// A quantile that falls on an infinite value (a setting without a hit) is infinite.
double QuantileOf(const std::vector<double>& finite, std::size_t count, double p) {
    // The empty case has to return first: below, NaN from CensoredQuantileOfSorted is read as a
    // quantile beyond the finite values and would turn "no settings" into infinite work.
    if (count == 0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const double q = CensoredQuantileOfSorted(finite, count, p);
    return std::isnan(q) ? Infinity : q;
}

template <typename TFigure>
TSpread Spread(const std::vector<const TSettingResults*>& settings, TFigure figure) {
    std::vector<double> values;
    for (const TSettingResults* results : settings) {
        values.push_back(figure(*results));
    }
    return SpreadOf(std::move(values));
}

}  // namespace

TSpread SpreadOf(std::vector<double> values) {
    // Settings without runs have no figure to count.
    values.erase(
        std::remove_if(values.begin(), values.end(), [](double v) { return std::isnan(v); }),
        values.end());
    // Taken between the two removals, so infinite values leave the list but stay in the count. {2,
    // inf, 4} gives count 3 and {2, 4}: the median is 4, the upper quartile lies between 4 and
    // infinity and so is infinite.
    const std::size_t count = values.size();
    values.erase(
        std::remove_if(values.begin(), values.end(), [](double v) { return std::isinf(v); }),
        values.end());
    std::sort(values.begin(), values.end());
    return {QuantileOf(values, count, 0.25), QuantileOf(values, count, 0.5),
            QuantileOf(values, count, 0.75)};
}

std::vector<TEffect> Effects(const TStudy& study, TLanguage language) {
    std::vector<TEffect> effects;
    for (const TEffectAxis* axis : VariedAxes(study, language)) {
        // The reference stays valid through the inner loop because effects grows again only with
        // the next axis.
        TEffect& effect = effects.emplace_back(TEffect{axis, {}});
        for (const TAxisValue& value : ValuesOf(study, *axis, language)) {
            TEffectValue v;
            v.Label = value.Label;
            v.Settings = value.Settings.size();
            v.HitRate = Spread(value.Settings, [](const TSettingResults& r) {
                return r.Summary.Runs > 0 ? r.Summary.HitRate
                                          : std::numeric_limits<double>::quiet_NaN();
            });
            v.Ert = Spread(value.Settings, [](const TSettingResults& r) {
                return r.Summary.Runs > 0 ? r.Summary.ErtEvaluations
                                          : std::numeric_limits<double>::quiet_NaN();
            });
            v.BlindChance = Spread(value.Settings, [](const TSettingResults& r) {
                return r.Summary.BlindGuessChance;
            });
            // 2^n of each setting's own table.
            const auto everything = [&study](const TSettingResults& r) {
                return AllSelectionsOf(*study.InstanceOf(r.Setting));
            };
            // 1024 selections with 4 optimal ones take 256 guesses on average; with none optimal
            // the result is infinity, not a division by zero.
            v.BlindErt = Spread(value.Settings, [&everything](const TSettingResults& r) {
                return r.Summary.OptimalSelections > 0
                           ? everything(r) / static_cast<double>(r.Summary.OptimalSelections)
                           : Infinity;
            });
            v.Everything = Spread(value.Settings, everything);
            effect.Values.push_back(std::move(v));
        }
    }
    return effects;
}
