// The population chart: one 4 x 4 marker per individual, from left to right in population
// order at a height that grows with its fitness, a line at the best fitness found since the
// generation was made, and that number at the line's left end.

#include <cmath>
#include <cstdint>
#include <limits>

#include "ga/canvas.h"
#include "ga/generation.h"
#include "runtime/convert.h"

namespace {

// Pixels are whole numbers made by truncation toward zero. Fitness far outside 0 to the best
// (negative item values) would put markers at huge coordinates; they are held to the 16-bit
// range a drawing surface takes, which keeps them off the chart as before.
int Pixel(double value) {
    constexpr double low = std::numeric_limits<std::int16_t>::min();
    constexpr double high = std::numeric_limits<std::int16_t>::max();
    const double truncated = std::trunc(value);
    if (truncated < low) {
        return static_cast<int>(low);
    }
    if (truncated > high) {
        return static_cast<int>(high);
    }
    return static_cast<int>(truncated);
}

// The scales are kept in single precision; that decides some pixels (177 / 15 is stored as
// 11.800000190734863, putting fitness 5 of 14 on row 127 rather than 128).
float Scale(double numerator, double denominator) {
    return static_cast<float>(numerator / denominator);
}

}  // namespace

void TGeneration::Draw(TCanvas& canvas) const {
    canvas.Clear();

    const int width = canvas.Width();
    const int height = canvas.Height();
    const double baseline = height - 10;  // the row of fitness 0

    // A best fitness of -1 (only negative item values give it) would make the divisor 0;
    // it is drawn as if the divisor were 1.
    const TFitness divisor = BestFitness + 1 == 0 ? 1 : BestFitness + 1;
    const double xs = Scale(width, static_cast<double>(PopulationSize) + 1);
    const double ys = Scale(height - 20, static_cast<double>(divisor));

    if (PopulationSize >= 1) {
        for (int i = 1; i <= PopulationSize; ++i) {
            const auto fitness = static_cast<double>(Fitness(GetIndividual(i)));
            const double x = i * xs;
            const double y = baseline - fitness * ys;
            canvas.Rectangle(Pixel(x), Pixel(y), Pixel(x + 4), Pixel(y + 4));
        }
        const int line = Pixel(baseline - static_cast<double>(BestFitness) * ys);
        canvas.MoveTo(0, line);
        canvas.LineTo(width, line);
    }

    const double textHeight = canvas.TextHeight("X");
    const int labelTop = Pixel(baseline - static_cast<double>(BestFitness) * ys - textHeight / 2);
    canvas.TextOut(0, labelTop, IntToStr(BestFitness));
}
