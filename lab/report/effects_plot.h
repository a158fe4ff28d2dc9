#pragma once

#include <optional>
#include <vector>

#include "lab/report/effects.h"
#include "lab/report/plot.h"

// The effects view: one row per varied parameter, its values across; left the hit rate,
// right the evaluations per hit (ERT, logarithmic), each as the median over the settings with
// that value (dot) and their middle 50 % (bar), blind guessing beside them (diamond), and on
// the right the work of trying every selection (dotted line): 2^n of the study's tables, or
// where their sizes differ, the median of the value's settings under each value.
class TEffectsPlot final : public TPlot {
  public:
    TEffectsPlot(std::vector<TEffect> effects, TLanguage language, double width = PlotWidth);

    QSizeF Size() const override { return size_; }
    QString Title() const override;
    void Draw(QPainter& painter) const override;

    // The frames of a row's two panels, in the plot's coordinates.
    TFrame RateFrame(std::size_t row) const;
    TFrame ErtFrame(std::size_t row) const;
    // Where a value's figures stand across a panel.
    static double Across(const TFrame& frame, std::size_t value, std::size_t values);
    std::vector<TLegendEntry> Legend() const;
    // Where the legend lies: its top left corner and its width.
    QPointF LegendTopLeft() const { return {16, legendTop_}; }
    double LegendWidth() const { return size_.width() - 32; }

  private:
    void DrawRow(QPainter& painter, std::size_t row) const;
    double RowTop(std::size_t row) const;
    double LabelRoom(std::size_t row) const;

    std::vector<TEffect> effects_;
    TLanguage language_;
    std::optional<int> items_;  // of all settings' tables, where they have one size
    TAxis ert_;
    double panelWidth_ = 0, left_ = 0, gap_ = 0;
    QSizeF size_;
    double legendTop_ = 0;
};
