#include "app/screen_reader_texts.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "runtime/convert.h"

namespace {

// The packed weight of selections against the capacity, each number read once and only
// when a selection first needs it.
class TCapacityCheck {
  public:
    explicit TCapacityCheck(const TItemNumbers& items) : items_(items) {}

    bool Exceeded(const TIndividual& selection) {
        TFitness weight = 0;
        for (int item = 1; item <= ItemCount; ++item) {
            if (selection.Gene(item) == 1) {
                weight += Weight(item);
            }
        }
        if (!capacity_) {
            capacity_ = items_.CapacityNumber();
        }
        return weight > *capacity_;
    }

  private:
    std::int32_t Weight(int item) {
        auto& weight = weights_[static_cast<std::size_t>(item - 1)];
        if (!weight) {
            weight = items_.CellNumber(item - 1, WeightRow);
        }
        return *weight;
    }

    const TItemNumbers& items_;
    std::array<std::optional<std::int32_t>, ItemCount> weights_;
    std::optional<std::int32_t> capacity_;
};

// A whole number, or one and a half: twice the number is given.
std::string HalfText(TFitness twice) {
    const bool negative = twice < 0;
    const TFitness magnitude = negative ? -twice : twice;
    return (negative ? "-" : "") + IntToStr(magnitude / 2) + (magnitude % 2 != 0 ? ",5" : "");
}

std::string Individuals(std::int64_t count) {
    return IntToStr(count) + (count == 1 ? " Individuum" : " Individuen");
}

}  // namespace

TPopulationFigures FiguresOf(const TGeneration& generation, const TItemNumbers& items) {
    TPopulationFigures figures;
    figures.Size = generation.PopulationSize;
    figures.BestSoFar = generation.BestFitness;
    std::vector<TFitness> fitness;
    fitness.reserve(static_cast<std::size_t>(std::max(figures.Size, 0)));
    TCapacityCheck capacity(items);
    for (std::int32_t i = 1; i <= figures.Size; ++i) {
        const TIndividual individual = generation.GetIndividual(i);
        fitness.push_back(generation.Fitness(individual));
        if (capacity.Exceeded(individual)) {
            ++figures.OverCapacity;
        }
    }
    if (fitness.empty()) {
        return figures;
    }
    std::sort(fitness.begin(), fitness.end());
    const std::size_t n = fitness.size();
    figures.Worst = fitness.front();
    figures.Best = fitness.back();
    figures.MedianTwice = fitness[(n - 1) / 2] + fitness[n / 2];
    return figures;
}

std::string ChartDescription(const TPopulationFigures& figures) {
    std::string text = "Generation mit " + Individuals(figures.Size) + ".";
    if (figures.Size > 0) {
        text += " Fitness: beste " + IntToStr(figures.Best) + ", Median " +
                HalfText(figures.MedianTwice) + ", schlechteste " + IntToStr(figures.Worst) + ".";
    }
    text += " Beste Fitness seit „Erste Generation“: " + IntToStr(figures.BestSoFar) + ".";
    if (figures.Size > 0) {
        text += figures.OverCapacity == 0 ? std::string(" Kein Individuum")
                                          : " " + Individuals(figures.OverCapacity);
        text += " über dem Maximalgewicht.";
    }
    return text;
}

std::string SelectionAnnouncement(const TIndividual& selection, const std::string& totalWeight,
                                  const std::string& totalValue) {
    std::string items;
    for (int item = 1; item <= ItemCount; ++item) {
        if (selection.Gene(item) == 1) {
            items += (items.empty() ? "" : ", ") +
                     std::string(ItemNames[static_cast<std::size_t>(item - 1)]);
        }
    }
    return "Ausgewählt: " + (items.empty() ? std::string("nichts") : items) + ". Gesamtgewicht " +
           totalWeight + ", Gesamtnutzen " + totalValue + ".";
}
