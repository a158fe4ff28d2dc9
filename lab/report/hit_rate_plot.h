#pragma once

#include <cstdint>
#include <vector>

#include "lab/report/panel_grid.h"
#include "lab/report/plot.h"

// The hit rate of every setting with its Wilson 95 % interval as whiskers, and beside it the
// chance of blind guessing with as many evaluated individuals. In small multiples like the
// convergence: a panel per group of settings and in it a row per value of the parameter the
// group's settings differ in, the rows' labels in the first column; a study without such a
// parameter has one panel with a row per setting. One panel alone writes each row's figures
// beside it.
struct THitRateRow {
    std::size_t Slot = 0;  // its row in the panel, and its label among the plot's row labels
    double Rate = 0, Low = 0, High = 0;
    double BlindGuess = 0;
};

struct THitRatePanel {
    QString Label;
    std::vector<THitRateRow> Rows;
};

class THitRatePlot final : public TPlot {
  public:
    THitRatePlot(std::vector<THitRatePanel> panels, std::vector<QString> rowLabels,
                 TLanguage language, double width = PlotWidth);

    // Of a target below the optimum (as the page names it, "99 %"): the title and the
    // texts speak of the target instead.
    void SetTarget(QString target);

    QSizeF Size() const override { return size_; }
    QString Title() const override;
    void Draw(QPainter& painter) const override;
    TFrame PanelFrame(std::size_t panel) const;
    // Where a row of a panel lies, its label and figures left out.
    QRectF RowBox(std::size_t panel, std::size_t slot) const;
    std::vector<TLegendEntry> Legend() const;
    // Where the legend lies: its top left corner and its width.
    QPointF LegendTopLeft() const { return {16, legendTop_}; }
    double LegendWidth() const { return size_.width() - 32; }

  private:
    bool Figures() const { return grid_.Columns() == 1; }
    void DrawPanel(QPainter& painter, std::size_t index) const;

    std::vector<THitRatePanel> panels_;
    std::vector<QString> rowLabels_;
    TLanguage language_;
    TPanelGrid grid_;
    double rowHeight_ = 0, labelWidth_ = 0;
    QString target_;
    QSizeF size_;
    double legendTop_ = 0;
};
