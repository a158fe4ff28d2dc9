#pragma once

#include <vector>

#include "lab/report/panel_grid.h"
#include "lab/report/plot.h"
#include "lab/report/study.h"

// Convergence in small multiples, one panel per group of settings (e.g. per table), one curve
// per setting of the group (e.g. per population). A panel of one setting shows over the
// generations the median of the population's best and of the best found so far, each with its
// 25–75 % and 10–90 % band over the runs: the gap between the two shows that no elite is
// kept. A panel of several shows each setting's best so far with its 25–75 % band in the
// setting's colour. The optimum is a dotted line. Relative, every value is drawn as a share of
// its panel's optimum, so that tables of different optima share one axis.
struct TConvergenceCurve {
    std::size_t Series = 0;  // its colour and dash, and its entry among the plot's curve labels
    std::vector<TGenerationFigures> Generations;
};

struct TConvergencePanel {
    QString Label;
    double Optimum = 0;
    std::vector<TConvergenceCurve> Curves;
};

class TConvergencePlot final : public TPlot {
  public:
    // curveLabels: by series, for the legend; empty when every panel holds one setting.
    TConvergencePlot(std::vector<TConvergencePanel> panels, std::vector<QString> curveLabels,
                     TLanguage language, double width = PlotWidth, bool relative = false);

    QSizeF Size() const override { return size_; }
    QString Title() const override;
    void Draw(QPainter& painter) const override;
    // The frame of a panel, in the plot's coordinates.
    TFrame PanelFrame(std::size_t panel) const;
    std::size_t Columns() const { return grid_.Columns(); }
    bool Relative() const { return relative_; }
    std::vector<TLegendEntry> Legend() const;
    // Where the legend lies: its top left corner and its width.
    QPointF LegendTopLeft() const { return {16, legendTop_}; }
    double LegendWidth() const { return size_.width() - 32; }

    // The colours of the bands: the line's colour at these alphas.
    static constexpr double OuterBandAlpha = 0.14;
    static constexpr double InnerBandAlpha = 0.26;
    static constexpr double CurveBandAlpha = 0.16;

  private:
    bool OneSettingPerPanel() const { return curveLabels_.empty(); }
    TTickStyle YStyle() const { return relative_ ? TTickStyle::Percent : TTickStyle::Number; }
    void DrawPanel(QPainter& painter, std::size_t index) const;

    std::vector<TConvergencePanel> panels_;
    std::vector<QString> curveLabels_;
    TLanguage language_;
    bool relative_;
    TAxis x_, y_;
    TPanelGrid grid_;
    QSizeF size_;
    double legendTop_ = 0;
};
