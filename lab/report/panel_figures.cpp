/*
 * Cuts a study's setting groups into parts and builds for each the convergence, ECDF and hit rate
 * plots of the same groups. PanelFigures walks the groups in runs of at most MostPanels and hands
 * each run to Part, which fills one panel list per plot kind and notes where each setting went.
 * Only once the plots have taken over their panels can Part ask them for frames and row boxes,
 * which become the marks. Groups without a curve setting take a separate path, where rows and ECDF
 * curves of single settings are gathered into shared panels.
 */
#include "lab/report/panel_figures.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "lab/report/report_plots.h"

namespace {

using TGroup = TSettingGroups::TGroup;

// Beyond the window's ten items, tables of different optima share the convergence plot's
// axis as shares of their optima; ten-item studies show the values themselves.
bool ConvergesRelative(const TStudy& study) {
    // The set keeps distinct optima, so twelve-item tables that all have the optimum 90 still show
    // values. The whole study is asked, not one part, so all parts get the same kind of axis.
    std::set<std::int64_t> optima;
    bool beyondTen = false;
    for (const TInstance& instance : study.Instances) {
        optima.insert(instance.Optimum);
        beyondTen = beyondTen || ItemsOf(instance) > TableItemCount;
    }
    return beyondTen && optima.size() > 1;
}

// A panel's box with its title above it.
QRectF WithTitle(const TFrame& frame) {
    return frame.Area.adjusted(0, -TPanelGrid::TitleRoom, 0, 0);
}

// What blind guessing has to hit: the selections of the table that reach the target (an
// estimate beyond 26 items, to the nearest whole selection).
std::uint64_t ReachingSelections(const TStudy& study, const TSettingResults& results,
                                 std::size_t target) {
    // Target 0 takes the exact count from the instance, which must be found in the study. Other
    // targets have their count as a floating-point number in the summary, hence the rounding:
    // 1234.6 gives 1235.
    return target == 0 ? study.OptimalSelectionsOf(*study.InstanceOf(results.Setting))
                       : static_cast<std::uint64_t>(
                             std::llround(SummaryAt(results, target).TargetSelections));
}

// Draws the groups in [from, to), each of which needs at least one member, since the first one
// supplies the instance and, with no curve setting, the label.
TPanelFigures Part(const TStudy& study, const TSettingGroups& groups,
                   std::vector<TGroup>::const_iterator from, std::vector<TGroup>::const_iterator to,
                   const TSettingNames& names, TLanguage language, std::size_t target) {
    // Pointer subtraction gives the index, so the groups' members must point into study.Settings
    // itself and not to copies.
    const auto indexOf = [&study](const TSettingResults* results) {
        return static_cast<std::size_t>(results - study.Settings.data());
    };
    const bool oneEach = groups.Curve == nullptr;
    TPanelFigures part;
    std::vector<TConvergencePanel> panels;
    std::vector<TEcdfPanel> ecdfPanels;
    std::vector<THitRatePanel> hitPanels;
    std::vector<QString> rowLabels = groups.CurveLabels;
    // Which panel draws which setting, and in which row of which panel of the hit rate.
    struct TDrawn {
        std::size_t Panel, HitPanel, Slot;
        const TSettingResults* Results;
    };
    std::vector<TDrawn> drawn;
    for (auto group = from; group != to; ++group) {
        const TInstance* instance = study.InstanceOf(group->Members.front().second->Setting);
        const QString label =
            oneEach ? names.Of(group->Members.front().second->Setting) : group->Label;
        TConvergencePanel& panel = panels.emplace_back(
            TConvergencePanel{label, static_cast<double>(instance->Optimum), {}});
        TEcdfPanel& ecdf = ecdfPanels.emplace_back(
            TEcdfPanel{label,
                       ReachingSelections(study, *group->Members.front().second, target),
                       ItemsOf(*instance),
                       {}});
        // With one setting per group, the first group opens a single untitled hit rate panel and
        // later groups add their rows to it. Otherwise each group has its own.
        if (!oneEach || hitPanels.empty()) {
            hitPanels.push_back({oneEach ? QString() : label, {}});
        }
        for (const auto& [index, results] : group->Members) {
            part.Settings += 1;
            panel.Curves.push_back({index, results->Generations});
            // The run count is the size of the whole hit list, including runs that never hit,
            // while HitGenerations takes only the hits. With 50 entries of which 30 hit, the share
            // can thus be taken of 50.
            TEcdfSeries s{names.Of(results->Setting),
                          results->Setting.Population,
                          results->Summary.Generations,
                          static_cast<std::int64_t>(HitsAt(*results, target).size()),
                          {},
                          index};
            for (const auto& hit : HitsAt(*results, target)) {
                if (hit) {
                    s.HitGenerations.push_back(*hit);
                }
            }
            ecdf.Series.push_back(std::move(s));
            const TSummaryFigures& summary = SummaryAt(*results, target);
            // The row number is read before the label is appended, so it is that label's index in
            // rowLabels. Grouped settings reuse their curve's index and thereby line up across
            // panels.
            const std::size_t slot = oneEach ? rowLabels.size() : index;
            if (oneEach) {
                rowLabels.push_back(label);
            }
            hitPanels.back().Rows.push_back({slot, summary.HitRate, summary.HitRateLow,
                                             summary.HitRateHigh, summary.BlindGuessChance});
            // Indices are kept instead of references because the panel vectors still grow here and
            // are later moved into the plots.
            drawn.push_back({panels.size() - 1, hitPanels.size() - 1, slot, results});
        }
    }
    // With one setting per panel, its name is the panel's; the ECDF's legend names them all.
    std::vector<QString> ecdfLabels = groups.CurveLabels;
    bool oneFrame = false;
    if (oneEach) {
        for (const TEcdfPanel& ecdf : ecdfPanels) {
            ecdfLabels.push_back(ecdf.Series.front().Label);
        }
        // Gives each curve a number of its own within the part, as the curves may end up in one
        // frame.
        for (std::size_t i = 0; i < ecdfPanels.size(); ++i) {
            ecdfPanels[i].Series.front().Series = i;
        }
        // One frame for all, the curves apart by colour, where the tables have one size;
        // tables of different sizes keep their panels, each with its own 2^n.
        const std::optional<int> items = study.CommonItems();
        // A part without groups also gets a frame, empty and sized for TableItemCount items where
        // the study has no common size.
        if (items || ecdfPanels.empty()) {
            TEcdfPanel all{QString(), 0, items.value_or(TableItemCount), {}};
            if (!ecdfPanels.empty()) {
                all.OptimalSelections = ecdfPanels.front().OptimalSelections;
            }
            for (TEcdfPanel& ecdf : ecdfPanels) {
                all.Series.push_back(std::move(ecdf.Series.front()));
            }
            ecdfPanels = {std::move(all)};
            oneFrame = true;
        }
    }
    part.Convergence = std::make_unique<TConvergencePlot>(
        std::move(panels), groups.CurveLabels, language, PlotWidth, ConvergesRelative(study));
    part.Ecdf = std::make_unique<TEcdfPlot>(std::move(ecdfPanels), std::move(ecdfLabels), language);
    part.HitRate = std::make_unique<THitRatePlot>(std::move(hitPanels), rowLabels, language);
    // When the ECDF panels were merged, the panel index noted in the loop no longer applies there
    // and panel 0 stands for all. The convergence plot keeps its panels either way.
    for (const TDrawn& at : drawn) {
        const std::size_t setting = indexOf(at.Results);
        part.Marks.Convergence.push_back(
            {setting, WithTitle(part.Convergence->PanelFrame(at.Panel))});
        part.Marks.Ecdf.push_back(
            {setting, WithTitle(part.Ecdf->PanelFrame(oneFrame ? 0 : at.Panel))});
        part.Marks.HitRate.push_back({setting, part.HitRate->RowBox(at.HitPanel, at.Slot)});
    }
    return part;
}

}  // namespace

std::string PartName(const char* kind, std::size_t part) {
    return part == 0 ? std::string(kind) : fmt::format("{}-{}", kind, part + 1);
}

std::vector<TPanelFigures> PanelFigures(const TStudy& study, const TSettingGroups& groups,
                                        const TSettingNames& names, TLanguage language,
                                        std::size_t target) {
    std::vector<TPanelFigures> parts;
    auto from = groups.Groups.begin();
    // The body runs once even for no groups, which yields the one part without panels.
    do {
        // The step is capped by what remains, so the iterator never passes the end: 50 groups make
        // parts of 24, 24 and 2.
        const auto to =
            from + static_cast<std::ptrdiff_t>(std::min<std::size_t>(
                       MostPanels, static_cast<std::size_t>(groups.Groups.end() - from)));
        parts.push_back(Part(study, groups, from, to, names, language, target));
        from = to;
    } while (from != groups.Groups.end());
    return parts;
}
