#pragma once

#include <QRectF>

#include <cstddef>

// Small multiples: panels of one size in rows across the plot, each with room for its title
// above and its tick labels below. Plots that show a panel per group of settings share it.
class TPanelGrid {
  public:
    TPanelGrid() = default;
    // count panels from top, between left and width - right; panels of panelHeight, or of a
    // height by their number for 0.
    TPanelGrid(std::size_t count, double top, double left, double width, double right,
               double panelHeight = 0);

    QRectF Area(std::size_t panel) const;  // where the panel's data are drawn
    double Bottom() const;                 // below the last row's tick labels
    std::size_t Columns() const { return columns_; }
    bool BottomRow(std::size_t panel) const { return panel + columns_ >= count_; }
    bool FirstColumn(std::size_t panel) const { return panel % columns_ == 0; }

    static constexpr double TitleRoom = 20;
    static constexpr double TickRoom = 22;
    static constexpr double Gap = 18;

  private:
    std::size_t count_ = 1, columns_ = 1, rows_ = 1;
    double top_ = 0, left_ = 0, panelWidth_ = 0, panelHeight_ = 0;
};
