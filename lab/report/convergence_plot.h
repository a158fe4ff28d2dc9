#pragma once

#include <vector>

#include "lab/report/plot.h"
#include "lab/report/study.h"

// Convergence, one panel per setting: over the generations the median of the population's
// best and of the best found so far, each with its 25–75 % and 10–90 % band over the runs,
// and the optimum as a line. The gap between the two medians shows that no elite is kept.
struct TConvergencePanel {
    QString Label;
    double Optimum = 0;
    std::vector<TGenerationFigures> Generations;
};

class TConvergencePlot final : public TPlot {
  public:
    TConvergencePlot(std::vector<TConvergencePanel> panels, TLanguage language,
                     double width = PlotWidth);

    QSizeF Size() const override { return size_; }
    QString Title() const override;
    void Draw(QPainter& painter) const override;
    // The frame of a panel, in the plot's coordinates.
    TFrame PanelFrame(std::size_t panel) const;
    int Columns() const { return columns_; }

  private:
    std::vector<TLegendEntry> Legend() const;
    void DrawPanel(QPainter& painter, std::size_t index) const;

    std::vector<TConvergencePanel> panels_;
    TLanguage language_;
    TAxis x_, y_;
    int columns_ = 1;
    double panelWidth_ = 0, panelHeight_ = 0, left_ = 0;
    QSizeF size_;
    double legendTop_ = 0;
};
