#pragma once

#include <array>
#include <memory>

#include "ga/canvas.h"
#include "ga/generation.h"
#include "knapsack/item_table.h"
#include "knapsack/selection.h"
#include "runtime/convert.h"

// What the benchmarks share: the default instance, the values of all its selections, and a
// canvas that draws nothing.
namespace bench {

inline constexpr std::int32_t DefaultMutationRate = 5;
inline constexpr std::int32_t DefaultCrossoverRate = 70;

inline TMemoryItemTable DefaultTable() {
    TMemoryItemTable table;
    WriteDefaultItems(table);
    table.SetCapacityText(IntToStr(DefaultCapacity));
    return table;
}

// The value of every selection of the default instance, worked out once.
inline const TSelectionValues& SelectionValues() {
    static const TSelectionValues values =
        AllSelectionValues(TFixedItems(DefaultWeights, DefaultValues, DefaultCapacity));
    return values;
}

// The algorithm as it was before values were kept: every evaluation reads the texts.
class TPlainGeneration : public TGeneration {
  public:
    static std::unique_ptr<TPlainGeneration> Create(const TItemTable& table,
                                                    std::int32_t populationSize,
                                                    TRandomSource& random) {
        return Make<TPlainGeneration>(populationSize, ItemCount, DefaultMutationRate,
                                      DefaultCrossoverRate, table, random);
    }
    TFitness Fitness(TIndividual individual) const override {
        return SelectionValue(table_, individual);
    }

  private:
    friend class TGeneration;
    TPlainGeneration(const TItemTable& table, TRandomSource& random)
        : TGeneration(random), table_(table) {}

    const TItemTable& table_;
};

// The window's chart area in size, drawing nothing.
class TNullCanvas : public TCanvas {
  public:
    int Width() const override { return 661; }
    int Height() const override { return 197; }
    void Clear() override {}
    void Rectangle(int, int, int, int) override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    int TextHeight(std::string_view) const override { return 16; }
    void TextOut(int, int, std::string_view) override {}
};

}  // namespace bench
