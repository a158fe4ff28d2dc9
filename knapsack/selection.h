#pragma once

#include "ga/generation.h"
#include "ga/random.h"
#include "knapsack/item_table.h"

// The value of a selection: the sum of the packed items' values, or 0 when their weights
// exceed the capacity. Reads, for each packed item in ascending order, its value and then its
// weight, and the capacity last, so a failure names the first refused text in that order.
// Cells of left-out items are not read. Sums are exact.
TFitness SelectionValue(const TItemTable& table, const TIndividual& selection);

// Twenty draws of Random(15), weight before value, item by item, written as decimal text.
void RandomItems(TItemTable& table, TRandomSource& random = ProcessRandom());

// The selection that packs all ten items.
TIndividual AllItemsPacked();
