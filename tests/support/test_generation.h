#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ga/generation.h"
#include "knapsack/item_table.h"

// A generation whose fitness is whatever the test says, counting its evaluations.
class TTestGeneration : public TGeneration {
  public:
    using TValue = std::function<TFitness(const TIndividual&)>;

    static std::unique_ptr<TTestGeneration> Create(TValue value, std::int32_t populationSize,
                                                   std::int32_t geneCount,
                                                   std::int32_t mutationRate,
                                                   std::int32_t crossoverRate,
                                                   TRandomSource& random,
                                                   const TBreeding& breeding = {}) {
        return Make<TTestGeneration>(populationSize, geneCount, mutationRate, crossoverRate,
                                     std::move(value), random, breeding);
    }

    // A generation of the given fitness values, individual i tagged with i in gene 50 so
    // that its value can be looked up. Drawn from `random`, or from a source set aside for
    // tests whose draws only need to be reachable through Rng().
    static std::unique_ptr<TTestGeneration> WithFitness(std::vector<TFitness> values) {
        static TRandomSource aside;
        return WithFitness(std::move(values), aside);
    }
    static std::unique_ptr<TTestGeneration> WithFitness(std::vector<TFitness> values,
                                                        TRandomSource& random,
                                                        const TBreeding& breeding = {}) {
        auto lookup = [values](const TIndividual& ind) {
            return ind.Gene(50) == 0 ? TFitness{0} : values.at(ind.Gene(50) - 1u);
        };
        auto generation =
            Create(lookup, static_cast<std::int32_t>(values.size()), 10, 0, 0, random, breeding);
        for (int i = 1; i <= generation->PopulationSize; ++i) {
            TIndividual tagged;
            tagged.Gene(50) = static_cast<std::uint8_t>(i);
            generation->SetIndividual(i, tagged);
        }
        generation->Evaluations = 0;
        return generation;
    }

    TFitness Fitness(TIndividual individual) const override {
        ++Evaluations;
        return value_(individual);
    }

    using TGeneration::Rng;

    mutable int Evaluations = 0;

  private:
    friend class TGeneration;
    TTestGeneration(TValue value, TRandomSource& random, const TBreeding& breeding)
        : TGeneration(random, breeding), value_(std::move(value)) {}

    TValue value_;
};

// Genes 1 to 10 as a string of 0s and 1s, gene 1 first.
inline std::string GeneString(const TIndividual& ind) {
    std::string s;
    for (int i = 1; i <= 10; ++i) {
        s += static_cast<char>('0' + ind.Gene(i));
    }
    return s;
}

// The selection packing the listed items.
inline TIndividual Packing(std::initializer_list<int> items) {
    TIndividual ind;
    for (int item : items) {
        ind.Gene(item) = 1;
    }
    return ind;
}

// The selection whose genes 1 to 10 are the given 0s and 1s, gene 1 first.
inline TIndividual FromGenes(std::string_view genes) {
    TIndividual ind;
    for (std::size_t i = 0; i < genes.size(); ++i) {
        ind.Gene(static_cast<int>(i) + 1) = static_cast<std::uint8_t>(genes[i] - '0');
    }
    return ind;
}

// A seed from which the next draw of RandomWide(n) gives r, for 0 <= r < n <= 2^32: the
// smallest next state that gives r, taken one step back through the multiplier's inverse.
inline std::uint32_t SeedDrawing(std::uint64_t n, std::uint64_t r) {
    const auto next = static_cast<std::uint32_t>(((r << 32) + n - 1) / n);
    std::uint32_t inverse = 134775813u;  // Newton's iteration doubles the correct bits
    for (int i = 0; i < 5; ++i) {
        inverse *= 2u - 134775813u * inverse;
    }
    return (next - 1u) * inverse;
}

// The state one step before `next`, through the multiplier's inverse.
inline std::uint32_t StateBefore(std::uint32_t next) {
    std::uint32_t inverse = 134775813u;  // Newton's iteration doubles the correct bits
    for (int i = 0; i < 5; ++i) {
        inverse *= 2u - 134775813u * inverse;
    }
    return (next - 1u) * inverse;
}

// A seed from which the next draws of RandomWide(n) give the listed results, a bound n and a
// result r each: the first seed whose first draw is right that also gives all the others
// (for each further draw of bound n about n seeds are tried).
inline std::uint32_t SeedDrawingEach(
    std::initializer_list<std::pair<std::uint64_t, std::uint64_t>> draws) {
    const auto [n, r] = *draws.begin();
    const std::uint64_t end = (((r + 1) << 32) + n - 1) / n;  // the first next state beyond r
    for (std::uint64_t next = ((r << 32) + n - 1) / n; next < end; ++next) {
        const std::uint32_t seed = StateBefore(static_cast<std::uint32_t>(next));
        TRandomSource probe{seed};
        if (std::all_of(draws.begin(), draws.end(), [&](const auto& draw) {
                return probe.RandomWide(draw.first) == draw.second;
            })) {
            return seed;
        }
    }
    throw std::logic_error("no seed draws these numbers");
}

// A table that notes every text it hands out, to show the reading order: "v3" the value of
// item 3, "w3" its weight, "c" the capacity.
class TRecordingTable : public TMemoryItemTable {
  public:
    std::string CellText(int column, int row) const override {
        Reads.push_back((row == ValueRow ? "v" : "w") + std::to_string(column + 1));
        return TMemoryItemTable::CellText(column, row);
    }
    std::string CapacityText() const override {
        Reads.push_back("c");
        return TMemoryItemTable::CapacityText();
    }
    mutable std::vector<std::string> Reads;
};
