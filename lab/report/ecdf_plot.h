#pragma once

#include <cstdint>
#include <vector>

#include "lab/report/plot.h"

// Generations to the optimum as an empirical distribution on the budget axis: for every number
// of evaluated individuals b = N × (g + 1), the share of all runs of a setting that held the
// optimum value by then. Beside it the same chance for blind guessing with b selections, and a
// mark at 1,024, where trying every selection is sure to find the optimum.
struct TEcdfSeries {
    QString Label;
    std::int64_t Population = 0;
    std::int64_t Generations = 0;
    std::int64_t Runs = 0;
    std::vector<std::int64_t> HitGenerations;  // of the runs that hit
};

class TEcdfPlot final : public TPlot {
  public:
    // blindGuesses: the numbers of optimal selections to draw the blind-guess curve for.
    TEcdfPlot(std::vector<TEcdfSeries> series, std::vector<int> blindGuesses, TLanguage language,
              double width = PlotWidth);

    QSizeF Size() const override { return size_; }
    QString Title() const override;
    void Draw(QPainter& painter) const override;
    const TFrame& Frame() const { return frame_; }

    // The share of the series' runs that hit at generation g or before.
    static double ShareByGeneration(const TEcdfSeries& series, std::int64_t generation);

  private:
    std::vector<TLegendEntry> Legend() const;

    std::vector<TEcdfSeries> series_;
    std::vector<int> blindGuesses_;
    TLanguage language_;
    TFrame frame_;
    QSizeF size_;
    double legendTop_ = 0;
};
