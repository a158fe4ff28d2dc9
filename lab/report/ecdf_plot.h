#pragma once

#include <cstdint>
#include <vector>

#include "lab/report/panel_grid.h"
#include "lab/report/plot.h"

// Generations to the optimum as an empirical distribution on the budget axis: for every number
// of evaluated individuals b = N × (g + 1), the share of all runs of a setting that held the
// optimum value by then. In small multiples, one panel per group of settings (e.g. per table),
// one curve per setting; in each panel the same chance for blind guessing with b selections of
// its table, and a mark at 2^n for its n items, where trying every selection is sure to find
// the optimum.
struct TEcdfSeries {
    QString Label;
    std::int64_t Population = 0;
    std::int64_t Generations = 0;
    std::int64_t Runs = 0;
    std::vector<std::int64_t> HitGenerations;  // of the runs that hit
    std::size_t Series = 0;                    // its colour and dash, and its legend entry
};

struct TEcdfPanel {
    QString Label;
    std::uint64_t OptimalSelections = 0;  // of the panel's table, for blind guessing
    int Items = 0;                        // of the panel's table
    std::vector<TEcdfSeries> Series;
};

class TEcdfPlot final : public TPlot {
  public:
    // curveLabels: the legend's entry of each series.
    TEcdfPlot(std::vector<TEcdfPanel> panels, std::vector<QString> curveLabels, TLanguage language,
              double width = PlotWidth);

    // Of a target below the optimum (as the page names it, "99 %"): the title and the
    // texts speak of the target instead.
    void SetTarget(QString target);

    QSizeF Size() const override { return size_; }
    QString Title() const override;
    void Draw(QPainter& painter) const override;
    TFrame PanelFrame(std::size_t panel) const;
    std::vector<TLegendEntry> Legend() const;
    // Where the legend lies: its top left corner and its width.
    QPointF LegendTopLeft() const { return {16, legendTop_}; }
    double LegendWidth() const { return size_.width() - 32; }

    // The share of the series' runs that hit at generation g or before.
    static double ShareByGeneration(const TEcdfSeries& series, std::int64_t generation);

  private:
    void DrawPanel(QPainter& painter, std::size_t index) const;
    void DrawEverything(QPainter& painter, const TEcdfPanel& panel, const TFrame& frame) const;

    std::vector<TEcdfPanel> panels_;
    std::vector<QString> curveLabels_;
    TLanguage language_;
    QString target_;
    TAxis x_, y_;
    TPanelGrid grid_;
    QSizeF size_;
    double legendTop_ = 0;
};
