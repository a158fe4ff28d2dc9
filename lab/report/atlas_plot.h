#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "lab/report/atlas_style.h"
#include "lab/report/plot.h"
#include "lab/report/study.h"

// The search-space atlas of one table: all 1,024 selections of ten items as points, weight
// against value, the capacity as a vertical line, every optimal selection ringed, and how
// often the study's individuals were each selection by the point's colour and size (in
// classes by powers of ten).
// A selection over the capacity is drawn at its real value, right of the capacity line, as a
// grey ring: the genetic algorithm rates it 0.
struct TAtlasPoint {
    TSelectionBits Key = 0;  // the selection: bit i - 1 for item i
    std::int64_t Weight = 0;
    std::int64_t Value = 0;  // the sum of its items' values, over the capacity too
    std::int64_t Visits = 0;
    bool Optimal = false;
    bool OverCapacity = false;
};
using TAtlasPoints = std::array<TAtlasPoint, AllSelections>;  // by selection key
// The selections of a larger table, by key up to 16 items; beyond, the most visited ones.
using TAtlasCloud = std::vector<TAtlasPoint>;

// Beyond the window's ten items the points lie too close to be told apart: the atlas is then
// density-shaded, a cell of the plane (CellSize pixels square) coloured by the visits of all
// its selections together, and a cell never visited grey, darker for more selections.
class TAtlasPlot final : public TPlot {
  public:
    TAtlasPlot(QString title, std::int64_t capacity, const TAtlasPoints& points, TLanguage language,
               double width = PlotWidth);
    // Density-shaded.
    TAtlasPlot(QString title, std::int64_t capacity, TAtlasCloud points, TLanguage language,
               double width = PlotWidth);
    // The most visited selections of a table beyond 16 items, each a point, and the optimum's
    // value as a line across the plot: no point may reach it.
    TAtlasPlot(QString title, std::int64_t capacity, std::int64_t optimum, TAtlasCloud points,
               TLanguage language, double width = PlotWidth);
    static constexpr double CellSize = 3;
    EAtlasStyle Style() const { return style_; }
    bool Dense() const { return style_ == EAtlasStyle::Dense; }
    const TAtlasCloud& Points() const { return points_; }

    QSizeF Size() const override { return size_; }
    QString Title() const override { return title_; }
    void Draw(QPainter& painter) const override;

    // Where the point of a selection lies, in the plot's coordinates, by its place in Points().
    QPointF Position(int key) const;
    // The optimum's value, where the plot draws it as a line.
    std::optional<std::int64_t> OptimumLine() const { return optimum_; }
    const TFrame& Frame() const { return frame_; }
    double RingRadius() const { return PointRadius(LastClass()) + 3.5; }

    // 0 for a selection never visited, k for 10^(k-1) to 10^k - 1 visits.
    static int VisitClass(std::int64_t visits);
    static QColor ClassColour(int visitClass, int lastClass);
    // The grey of a selection over the capacity in that class: as dark as its blue.
    static QColor OverCapacityColour(int visitClass, int lastClass);
    static double PointRadius(int visitClass) { return 2.2 + 0.65 * visitClass; }
    int LastClass() const { return lastClass_; }

    // The legend as drawn: its entries, where it begins and how wide it flows.
    std::vector<TLegendEntry> Legend() const;
    QPointF LegendTopLeft() const { return QPointF(16, legendTop_); }
    double LegendWidth() const { return size_.width() - 32; }

  private:
    static constexpr double OverCapacityRingWidth = 1.2;
    static constexpr double OptimumLineWidth = 1.5;
    static constexpr Qt::PenStyle OptimumDash = Qt::DotLine;

    // A cell of the density-shaded atlas.
    struct TCell {
        std::int64_t Selections = 0;
        std::int64_t Visits = 0;
        bool Fitting = false;  // one of its selections within the capacity
    };
    int Columns() const;
    int Rows() const;
    std::size_t CellOf(const QPointF& at) const;
    std::vector<TCell> Cells() const;
    QColor CellColour(const TCell& cell) const;

    void SetUp(double width);
    void DrawPoints(QPainter& painter) const;
    void DrawMostVisited(QPainter& painter) const;
    void DrawOptimumLine(QPainter& painter) const;
    void DrawCells(QPainter& painter) const;

    QString title_;
    std::int64_t capacity_;
    TAtlasCloud points_;
    EAtlasStyle style_ = EAtlasStyle::Points;
    std::optional<std::int64_t> optimum_;
    TLanguage language_;
    int lastClass_ = 0;
    std::int64_t densest_ = 0;  // the most selections in one cell
    TFrame frame_;
    QSizeF size_;
    double legendTop_ = 0;
};
