#include <algorithm>
#include <vector>

#include "lab/core/exact_methods.h"

// Dynamic programming from the last item to the first: after item i is taken in, Best[r] is
// the best value of the items i to n with weights summing to at most r, and Count[r] how many
// of their selections reach it. Negative weights are complemented first (an item of weight
// -w and value v counts as packed; packing it then means taking it out: weight w, value -v),
// so every weight is at least 0 and r runs from 0 to the capacity left.

namespace {

struct TItem {
    std::int64_t Weight = 0;
    TFitness Value = 0;
    bool Complemented = false;
};

// For listing: per item and remaining weight r, whether packing (Take) or leaving out (Keep)
// the item keeps the best value of the items from it on, one bit each.
class TChoices {
  public:
    TChoices(int items, std::size_t range)
        : words_((range + 63) / 64),
          take_(static_cast<std::size_t>(items) * words_, 0),
          keep_(static_cast<std::size_t>(items) * words_, ~std::uint64_t{0}) {}

    void Set(int item, std::size_t r, bool take, bool keep) {
        const std::size_t word = static_cast<std::size_t>(item) * words_ + r / 64;
        const std::uint64_t bit = std::uint64_t{1} << (r % 64);
        take_[word] = take ? take_[word] | bit : take_[word] & ~bit;
        keep_[word] = keep ? keep_[word] | bit : keep_[word] & ~bit;
    }
    bool Take(int item, std::size_t r) const { return Get(take_, item, r); }
    bool Keep(int item, std::size_t r) const { return Get(keep_, item, r); }

  private:
    bool Get(const std::vector<std::uint64_t>& bits, int item, std::size_t r) const {
        return ((bits[static_cast<std::size_t>(item) * words_ + r / 64] >> (r % 64)) & 1) != 0;
    }

    std::size_t words_;
    std::vector<std::uint64_t> take_;
    std::vector<std::uint64_t> keep_;  // beyond the item's weight, only leaving out is possible
};

struct TLister {
    const std::vector<TItem>& Items;
    const TChoices& Choices;
    std::size_t Limit;
    std::vector<TSelectionBits>& Listed;

    // The search's order: item i packed (in the original sense) before left out.
    void From(int i, std::size_t r, TSelectionBits selection) {
        if (Listed.size() >= Limit) {
            return;
        }
        if (i == static_cast<int>(Items.size())) {
            Listed.push_back(selection);
            return;
        }
        const TItem& item = Items[static_cast<std::size_t>(i)];
        for (const bool packed : {true, false}) {
            const bool take = packed != item.Complemented;
            if (take ? Choices.Take(i, r) : Choices.Keep(i, r)) {
                From(i + 1, take ? r - static_cast<std::size_t>(item.Weight) : r,
                     packed ? selection | (TSelectionBits{1} << i) : selection);
            }
        }
    }
};

}  // namespace

TExactSolution SolveByWeightTable(const TItemList& list, std::int64_t capacity,
                                  std::size_t listLimit) {
    const int n = list.Size();
    std::vector<TItem> items(static_cast<std::size_t>(n));
    TFitness baseValue = 0;
    std::int64_t total = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::int64_t w = list.Weights[i];
        const TFitness v = list.Values[i];
        items[i] = w < 0 ? TItem{-w, -v, true} : TItem{w, v, false};
        capacity -= w < 0 ? w : 0;
        baseValue += w < 0 ? v : 0;
        total += items[i].Weight;
    }
    TExactSolution solution;
    if (capacity < 0) {
        Conclude(solution, n, false, 0, 0, 0);
        return solution;
    }
    const std::int64_t top = std::min(capacity, total);
    const auto range = static_cast<std::size_t>(top) + 1;
    std::vector<TFitness> best(range, 0);
    std::vector<std::uint64_t> count(range, 1);
    const bool listing = listLimit > 0;
    TChoices choices(listing ? n : 0, listing ? range : 0);
    for (int i = n - 1; i >= 0; --i) {
        const TItem& item = items[static_cast<std::size_t>(i)];
        // Descending, so that best[r - w] is still the value without item i.
        for (std::int64_t r = top; r >= item.Weight; --r) {
            const auto at = static_cast<std::size_t>(r);
            const auto rest = static_cast<std::size_t>(r - item.Weight);
            const TFitness without = best[at];
            const TFitness with = item.Value + best[rest];
            if (with > without) {
                best[at] = with;
                count[at] = count[rest];
            } else if (with == without) {
                count[at] += count[rest];
            }
            if (listing) {
                choices.Set(i, at, with >= without, with <= without);
            }
        }
    }
    const auto last = static_cast<std::size_t>(top);
    const TFitness fittingBest = baseValue + best[last];
    const std::uint64_t fittingBestCount = count[last];
    // How many selections fit at all matters only when the optimum may be 0.
    std::uint64_t fitting = std::uint64_t{1} << n;
    if (fittingBest <= 0 && total > capacity) {
        std::fill(count.begin(), count.end(), 1);
        for (const TItem& item : items) {
            for (std::int64_t r = top; r >= item.Weight; --r) {
                count[static_cast<std::size_t>(r)] +=
                    count[static_cast<std::size_t>(r - item.Weight)];
            }
        }
        fitting = count[last];
    }
    if (Conclude(solution, n, true, fittingBest, fittingBestCount, fitting) && listing) {
        TLister{items, choices, listLimit, solution.Listed}.From(0, last, 0);
    }
    return solution;
}
