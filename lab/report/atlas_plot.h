#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "lab/report/plot.h"
#include "lab/report/study.h"

// The search-space atlas of one table: all 1,024 selections of ten items as points, weight
// against value, the capacity as a vertical line, every optimal selection ringed, and how
// often the study's individuals were each selection by the point's colour and size (in
// classes by powers of ten).
// A selection over the capacity is drawn at its real value, right of the capacity line, as a
// grey ring: the genetic algorithm rates it 0.
struct TAtlasPoint {
    std::int64_t Weight = 0;
    std::int64_t Value = 0;  // the sum of its items' values, over the capacity too
    std::int64_t Visits = 0;
    bool Optimal = false;
    bool OverCapacity = false;
};
using TAtlasPoints = std::array<TAtlasPoint, AllSelections>;  // by selection key
// The selections of a larger table, by key up to 16 items.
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
    static constexpr double CellSize = 3;
    bool Dense() const { return dense_; }
    const TAtlasCloud& Points() const { return points_; }

    QSizeF Size() const override { return size_; }
    QString Title() const override { return title_; }
    void Draw(QPainter& painter) const override;

    // Where a selection's point lies, in the plot's coordinates.
    QPointF Position(int key) const;
    const TFrame& Frame() const { return frame_; }
    double RingRadius() const { return PointRadius(LastClass()) + 3.5; }

    // 0 for a selection never visited, k for 10^(k-1) to 10^k - 1 visits.
    static int VisitClass(std::int64_t visits);
    static QColor ClassColour(int visitClass, int lastClass);
    // The grey of a selection over the capacity in that class: as dark as its blue.
    static QColor OverCapacityColour(int visitClass, int lastClass);
    static double PointRadius(int visitClass) { return 2.2 + 0.65 * visitClass; }
    int LastClass() const { return lastClass_; }

  private:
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
    std::vector<TLegendEntry> Legend() const;
    void DrawPoints(QPainter& painter) const;
    void DrawCells(QPainter& painter) const;

    QString title_;
    std::int64_t capacity_;
    TAtlasCloud points_;
    bool dense_ = false;
    TLanguage language_;
    int lastClass_ = 0;
    std::int64_t densest_ = 0;  // the most selections in one cell
    TFrame frame_;
    QSizeF size_;
    double legendTop_ = 0;
};
