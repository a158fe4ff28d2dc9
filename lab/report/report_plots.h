#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lab/report/atlas_plot.h"
#include "lab/report/convergence_plot.h"
#include "lab/report/ecdf_plot.h"
#include "lab/report/effects.h"
#include "lab/report/effects_plot.h"
#include "lab/report/hit_rate_plot.h"
#include "lab/report/html_text.h"
#include "lab/report/most_visited.h"
#include "lab/report/panel_figures.h"
#include "lab/report/study.h"
#include "lab/report/wall_plot.h"

// The plots of a study as the report shows them, made from what the folder holds.

// At most so many tables get an atlas; the report says when there are more (the CSV files
// hold them all).
inline constexpr std::size_t MostAtlases = 6;

// The PNG files are drawn at one and a half times the size of the page's pictures: about
// 1,300 pixels wide, sharp enough for a slide, and quick to write next to the study.
inline constexpr double PngScale = 1.5;

// Names settings by what differs between them, e.g. "Größe 50" when only the population
// size varies.
class TSettingNames {
  public:
    TSettingNames(const TStudy& study, TLanguage language);
    QString Of(const TStudySetting& setting) const;

  private:
    TLanguage language_;
    bool table_, capacity_, population_, mutation_, crossover_;
    bool elitism_, selection_, crossoverOperator_, infeasible_;
};

// A variant's parts, e.g. "Elite 1", "Turnier 3", "Reparatur".
QString ElitismLabel(std::int64_t elitism);
QString SelectionLabel(const std::string& selection);
QString CrossoverOperatorLabel(const std::string& crossover);
QString InfeasibleLabel(const std::string& infeasible);
// All four parts of a setting's variant, and whether any setting of the study has another
// variant than the window's algorithm.
QString VariantLabel(const TStudySetting& setting);
bool NamesVariants(const TStudy& study);

// "default" is the window's start table, "random:N" one that "Zufallsbelegung" makes.
QString TableName(const std::string& table);

struct TAtlasFigure {
    const TInstance* Instance = nullptr;
    std::string Name;  // of the files: atlas, atlas-2, ...
    std::unique_ptr<TAtlasPlot> Plot;
    TVisitShare Share = {};  // of a table beyond 16 items, whose most visited selections it shows
};

// The figures of one target below the optimum.
struct TTargetPlots {
    std::string Text;  // as the study names it, e.g. "0.99"
    std::unique_ptr<TEcdfPlot> Ecdf;
    std::unique_ptr<THitRatePlot> HitRate;
};

// A target as the page names it: "99 %" of the optimum.
QString TargetLabel(const std::string& text, const TNumbers& numbers);

struct TReportPlots {
    std::vector<TEffect> EffectFigures;     // one per varied parameter
    std::unique_ptr<TEffectsPlot> Effects;  // none when nothing varies
    std::unique_ptr<TConvergencePlot> Convergence;
    std::unique_ptr<TEcdfPlot> Ecdf;
    std::unique_ptr<THitRatePlot> HitRate;
    TPanelMarks Marks;                  // of the three above, the first part of the settings
    std::vector<TPanelFigures> More;    // the further parts, after the results table
    std::vector<TTargetPlots> Targets;  // the study's targets below the optimum, in its order
    std::vector<TAtlasFigure> Atlases;
    std::unique_ptr<TWallPlot> Wall;  // only for tables of different sizes
    std::size_t SettingsShown = 0;    // in the first part
    std::size_t InstancesWithSettings = 0;
};

TReportPlots MakePlots(const TStudy& study, TLanguage language);

// The atlas of one table with the visits of all its settings.
TAtlasPoints AtlasPoints(const TStudy& study, const TInstance& instance);
// The same for a table of any size up to 16 items: all its 2^n selections.
TAtlasCloud AtlasCloud(const TStudy& study, const TInstance& instance);
