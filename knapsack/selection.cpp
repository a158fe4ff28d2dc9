#include "knapsack/selection.h"

namespace {

bool Packed(const TIndividual& selection, int item) {
    return selection.Gene(item) == 1;
}

}  // namespace

TFitness SelectionValue(const TItemTable& table, const TIndividual& selection) {
    TFitness weight = 0;
    TFitness value = 0;
    for (int item = 1; item <= ItemCount; ++item) {
        if (Packed(selection, item)) {
            value += table.CellNumber(item - 1, ValueRow);
            weight += table.CellNumber(item - 1, WeightRow);
        }
    }
    const TFitness capacity = table.CapacityNumber();
    return weight > capacity ? 0 : value;
}

void RandomItems(TItemTable& table, TRandomSource& random) {
    for (int column = 0; column < ItemCount; ++column) {
        table.SetCellText(column, WeightRow, IntToStr(random.Random(15)));
        table.SetCellText(column, ValueRow, IntToStr(random.Random(15)));
    }
}

TIndividual AllItemsPacked() {
    TIndividual all;
    for (int item = 1; item <= ItemCount; ++item) {
        all.Gene(item) = 1;
    }
    return all;
}
