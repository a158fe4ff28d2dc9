#pragma once

#include <QRectF>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "lab/report/convergence_plot.h"
#include "lab/report/ecdf_plot.h"
#include "lab/report/effect_axes.h"
#include "lab/report/hit_rate_plot.h"
#include "lab/report/study.h"

class TSettingNames;

// The settings in small multiples, at most MostPanels groups to a figure of each kind: the
// first part before the results table, every further one after it, so that every setting is
// drawn and the page's first screens stay short.
inline constexpr std::size_t MostPanels = 24;

// Where a setting is drawn in a figure, for the links of the results table.
struct TSettingMark {
    std::size_t Setting = 0;  // its index among the study's settings
    QRectF Box;               // in the plot's coordinates
};

struct TPanelMarks {
    std::vector<TSettingMark> Convergence, Ecdf, HitRate;
};

// One part: the convergence, ECDF and hit rate of the same groups.
struct TPanelFigures {
    std::unique_ptr<TConvergencePlot> Convergence;
    std::unique_ptr<TEcdfPlot> Ecdf;
    std::unique_ptr<THitRatePlot> HitRate;
    TPanelMarks Marks;
    std::size_t Settings = 0;  // how many it draws
};

// The name of a part's figure and its files: convergence, convergence-2, ... for the parts
// 0, 1, ...
std::string PartName(const char* kind, std::size_t part);

// The parts in the order of the groups; one part (of no panels) for a study of no settings.
// The ECDF and hit rate at the target's place among the study's targets (0: the optimum).
std::vector<TPanelFigures> PanelFigures(const TStudy& study, const TSettingGroups& groups,
                                        const TSettingNames& names, TLanguage language,
                                        std::size_t target = 0);
