#pragma once

#include <QPointF>

#include <optional>
#include <vector>

#include "lab/report/plot.h"
#include "lab/report/wall_data.h"

// Two panels over the number of items n. Above, the evaluated selections to the optimum on a
// logarithmic axis: trying all 2^n, blind guessing 2^n / k, each setting's ERT (a setting
// without a hit at some n as an open ring on the panel's top edge), and a marker where the
// genetic algorithm first needs fewer than guessing. Below, seconds on this machine: the walk
// over every selection (dashed where it is extrapolated) and the weight table.
class TWallPlot final : public TPlot {
  public:
    TWallPlot(TWallData data, TLanguage language, double width = PlotWidth);

    QSizeF Size() const override { return size_; }
    QString Title() const override;
    void Draw(QPainter& painter) const override;

    const TWallData& Data() const { return data_; }
    const TFrame& Work() const { return work_; }
    const TFrame& Time() const { return time_; }
    // Where the open rings of settings without a hit are drawn.
    std::vector<QPointF> NoHitMarks() const;
    // The walk's line in pieces, each measured (solid) or extrapolated (dashed).
    struct TPiece {
        QPointF From, To;
        bool Extrapolated = false;
    };
    std::vector<TPiece> WalkPieces() const;
    std::optional<double> CrossingX() const;

  private:
    std::vector<TLegendEntry> Legend() const;

    TWallData data_;
    TLanguage language_;
    TFrame work_, time_;
    QSizeF size_;
    double legendTop_ = 0;
};
