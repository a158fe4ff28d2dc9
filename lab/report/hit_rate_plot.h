#pragma once

#include <cstdint>
#include <vector>

#include "lab/report/plot.h"

// The hit rate of every setting with its Wilson 95 % interval as whiskers, and beside it the
// chance of blind guessing with as many evaluated individuals. One row per setting.
struct THitRateRow {
    QString Label;
    double Rate = 0, Low = 0, High = 0;
    double BlindGuess = 0;
};

class THitRatePlot final : public TPlot {
  public:
    THitRatePlot(std::vector<THitRateRow> rows, TLanguage language, double width = PlotWidth);

    QSizeF Size() const override { return size_; }
    QString Title() const override;
    void Draw(QPainter& painter) const override;
    const TFrame& Frame() const { return frame_; }
    double RowY(std::size_t row) const;

  private:
    std::vector<TLegendEntry> Legend() const;

    std::vector<THitRateRow> rows_;
    TLanguage language_;
    TFrame frame_;
    QSizeF size_;
    double legendTop_ = 0;
};
