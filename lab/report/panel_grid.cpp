/*
 * Lays out equal panels row by row: the constructor fixes columns, rows and panel size from the
 * count, and Area and Bottom derive positions from these.
 */
#include "lab/report/panel_grid.h"

#include <algorithm>

TPanelGrid::TPanelGrid(std::size_t count, double top, double left, double width, double right,
                       double panelHeight)
    : count_(std::max<std::size_t>(count, 1)), top_(top), left_(left) {
    // One large panel alone; more in two to four columns, so that a study of 20 tables stays
    // within a screen or two.
    columns_ = count_ == 1 ? 1 : count_ <= 4 ? 2 : count_ <= 9 ? 3 : 4;
    // Rounds up, so 5 panels in 3 columns take 2 rows.
    rows_ = (count_ + columns_ - 1) / columns_;
    const auto columns = static_cast<double>(columns_);
    panelWidth_ = (width - left - right - Gap * (columns - 1)) / columns;
    panelHeight_ = panelHeight > 0 ? panelHeight : columns_ == 1 ? 360 : columns_ <= 3 ? 200 : 160;
}

QRectF TPanelGrid::Area(std::size_t panel) const {
    const auto column = static_cast<double>(panel % columns_);
    const auto row = static_cast<double>(panel / columns_);
    // With panels 200 high, rows are 20 + 200 + 22 + 18 = 260 apart.
    const double top = top_ + row * (TitleRoom + panelHeight_ + TickRoom + Gap) + TitleRoom;
    return QRectF(left_ + column * (panelWidth_ + Gap), top, panelWidth_, panelHeight_);
}

double TPanelGrid::Bottom() const {
    const auto rows = static_cast<double>(rows_);
    return top_ + rows * (TitleRoom + panelHeight_ + TickRoom) + (rows - 1) * Gap;
}
