/*
 * Adds up the listed visits of a table's settings by selection, ranks the sums and turns the
 * greatest into atlas points. The share is counted along the way: all visits while the settings
 * are read, the shown ones once the ranking is cut.
 */
#include "lab/report/most_visited.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "lab/core/study_schema.h"

TMostVisitedPoints MostVisitedPointsOf(const TStudy& study, const TInstance& instance) {
    TMostVisitedPoints most;
    std::unordered_map<TSelectionBits, std::int64_t> byKey;
    for (const TSettingResults& results : study.Settings) {
        // Compared by address: instance must be the study's own object, as an equal copy would
        // match no setting.
        if (study.InstanceOf(results.Setting) != &instance) {
            continue;
        }
        ++most.Share.Settings;
        most.Share.AllVisits += results.OtherVisits;
        most.Share.AnyOthers = most.Share.AnyOthers || results.OtherVisits > 0;
        for (const TListedVisits& listed : results.MostVisited) {
            // A selection listed by two settings with 5 and 3 visits is ranked once, with 8.
            byKey[listed.Key] += listed.Count;
            most.Share.AllVisits += listed.Count;
        }
    }
    std::vector<std::pair<TSelectionBits, std::int64_t>> ranked;
    ranked.reserve(byKey.size());
    for (const auto& [key, count] : byKey) {
        if (count > 0) {
            ranked.emplace_back(key, count);
        }
    }
    const auto first = [](const auto& a, const auto& b) {
        // The key breaks ties, so the order doesn't depend on how the hash map iterates.
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    };
    // partial_sort must not be given a middle beyond the end, so a short ranking is kept whole.
    const std::size_t kept = std::min(ranked.size(), MostVisitedRows);
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(kept),
                      ranked.end(), first);
    ranked.resize(kept);
    for (const auto& [key, count] : ranked) {
        TAtlasPoint& point = most.Points.emplace_back();
        point.Key = key;
        const TSelectionSums sums = SumsOf(instance, key);
        point.Weight = sums.Weight;
        point.Value = sums.Value;
        point.Visits = count;
        point.OverCapacity = point.Weight > instance.Capacity;
        // A selection over the capacity can reach the same value as the optimum, so the weight is
        // tested too.
        point.Optimal = !point.OverCapacity && point.Value == instance.Optimum;
        most.Share.ShownVisits += count;
    }
    return most;
}
