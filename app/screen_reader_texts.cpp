#include "app/screen_reader_texts.h"

#include <algorithm>
#include <vector>

#include "knapsack/selection.h"
#include "runtime/convert.h"

namespace {

// Whether selections' packed weight exceeds the capacity, each number read once and only
// when a selection first needs it, and each selection of the ten items weighed once.
class TCapacityCheck {
  public:
    explicit TCapacityCheck(const TItemNumbers& items) : items_(items) { exceeded_.fill(-1); }

    bool Exceeded(const TIndividual& selection) {
        const int key = SelectionKey(selection);
        if (key < 0) {
            return Weigh(selection);
        }
        auto& known = exceeded_[static_cast<std::size_t>(key)];
        if (known < 0) {
            known = Weigh(selection) ? 1 : 0;
        }
        return known == 1;
    }

  private:
    static constexpr std::size_t CapacitySlot = ItemCount;  // after the ten weights

    bool Weigh(const TIndividual& selection) {
        TFitness weight = 0;
        for (int item = 1; item <= ItemCount; ++item) {
            if (selection.Gene(item) == 1) {
                weight += Number(static_cast<std::size_t>(item - 1));
            }
        }
        return weight > Number(CapacitySlot);
    }

    std::int32_t Number(std::size_t slot) {
        if ((known_ >> slot & 1u) == 0) {
            numbers_[slot] = slot == CapacitySlot
                                 ? items_.CapacityNumber()
                                 : items_.CellNumber(static_cast<int>(slot), WeightRow);
            known_ |= 1u << slot;
        }
        return numbers_[slot];
    }

    const TItemNumbers& items_;
    std::array<std::int32_t, ItemCount + 1> numbers_{};
    std::uint32_t known_ = 0;                           // bit s: numbers_[s] has been read
    std::array<std::int8_t, SelectionCount> exceeded_;  // by key: -1 not weighed yet
};

// Twice the median of values from `low` to `high`: the sum of the two middle values, or twice
// the middle one. Values of a narrow range, as fitness values mostly are, are counted rather
// than ordered.
TFitness MedianTwice(std::vector<TFitness>& values, TFitness low, TFitness high) {
    const std::size_t n = values.size();
    const std::size_t lowerRank = (n - 1) / 2;  // counted from 0
    const std::size_t upperRank = n / 2;
    constexpr TFitness CountedRange = 4096;
    if (high - low < CountedRange) {
        std::vector<std::uint32_t> counts(static_cast<std::size_t>(high - low) + 1);
        for (const TFitness value : values) {
            ++counts[static_cast<std::size_t>(value - low)];
        }
        std::size_t below = 0;  // values less than the one at `bin`
        TFitness lower = 0;
        for (std::size_t bin = 0;; ++bin) {
            const std::size_t through = below + counts[bin];
            if (below <= lowerRank && lowerRank < through) {
                lower = low + static_cast<TFitness>(bin);
            }
            if (upperRank < through) {
                return lower + low + static_cast<TFitness>(bin);
            }
            below = through;
        }
    }
    const auto upper = values.begin() + static_cast<std::ptrdiff_t>(upperRank);
    std::nth_element(values.begin(), upper, values.end());
    const TFitness lower = n % 2 != 0 ? *upper : *std::max_element(values.begin(), upper);
    return lower + *upper;
}

// A whole number, or one and a half: twice the number is given.
std::string HalfText(TFitness twice) {
    const bool negative = twice < 0;
    const TFitness magnitude = negative ? -twice : twice;
    std::string text = negative ? "-" : "";
    text += IntToStr(magnitude / 2);
    if (magnitude % 2 != 0) {
        text += ",5";
    }
    return text;
}

std::string Individuals(std::int64_t count) {
    std::string text = IntToStr(count);
    text += count == 1 ? " Individuum" : " Individuen";
    return text;
}

}  // namespace

TPopulationFigures FiguresOf(const TRucksackGeneration& generation, const TItemNumbers& items) {
    TPopulationFigures figures;
    figures.Size = generation.PopulationSize;
    figures.BestSoFar = generation.BestFitness;
    const auto size = static_cast<std::size_t>(std::max(figures.Size, 0));
    std::vector<TFitness> fitness(size);
    TCapacityCheck capacity(items);
    for (std::size_t i = 0; i < size; ++i) {
        const TIndividual& individual = generation.Individuals.at(i);
        fitness[i] = generation.Fitness(individual);
        // A selection over the capacity is worth 0, so only those worth 0 are weighed.
        if (fitness[i] == 0 && capacity.Exceeded(individual)) {
            ++figures.OverCapacity;
        }
    }
    if (size == 0) {
        return figures;
    }
    const auto [worst, best] = std::minmax_element(fitness.begin(), fitness.end());
    figures.Worst = *worst;
    figures.Best = *best;
    figures.MedianTwice = MedianTwice(fitness, figures.Worst, figures.Best);
    return figures;
}

std::string ChartDescription(const TPopulationFigures& figures) {
    std::string text = "Generation mit ";
    text += Individuals(figures.Size);
    text += ".";
    if (figures.Size > 0) {
        text += " Fitness: beste ";
        text += IntToStr(figures.Best);
        text += ", Median ";
        text += HalfText(figures.MedianTwice);
        text += ", schlechteste ";
        text += IntToStr(figures.Worst);
        text += ".";
    }
    text += " Beste Fitness seit „Erste Generation“: ";
    text += IntToStr(figures.BestSoFar);
    text += ".";
    if (figures.Size > 0) {
        text += " ";
        text += figures.OverCapacity == 0 ? "Kein Individuum" : Individuals(figures.OverCapacity);
        text += " über dem Maximalgewicht.";
    }
    return text;
}

std::string SelectionAnnouncement(const TIndividual& selection, const std::string& totalWeight,
                                  const std::string& totalValue) {
    std::string text = "Ausgewählt: ";
    bool any = false;
    for (int item = 1; item <= ItemCount; ++item) {
        if (selection.Gene(item) == 1) {
            text += any ? ", " : "";
            text += ItemNames[static_cast<std::size_t>(item - 1)];
            any = true;
        }
    }
    text += any ? ". Gesamtgewicht " : "nichts. Gesamtgewicht ";
    text += totalWeight;
    text += ", Gesamtnutzen ";
    text += totalValue;
    text += ".";
    return text;
}
