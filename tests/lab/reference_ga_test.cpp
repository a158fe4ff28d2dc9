#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "lab/core/lab_run.h"
#include "lab/core/study_plan.h"

namespace {

// The genetic algorithm written out plainly, apart from the engine: the same generator
// (state := state × 134775813 + 1 mod 2^32, a draw from 0 to n - 1 is floor(state × n / 2^32)),
// creation gene by gene, the roulette wheel, one-point crossover with its cut from 1 to n and
// the mutation of one gene of n, a selection worth its values or 0 when over the capacity.
class TReferenceGa {
  public:
    TReferenceGa(const TLabTable& table, std::int32_t capacity, std::int32_t population,
                 std::int32_t mutation, std::int32_t crossover, std::uint32_t state)
        : table_(table),
          capacity_(capacity),
          mutation_(mutation),
          crossover_(crossover),
          state_(state),
          genes_(table.Items.Size()) {
        for (std::int32_t i = 0; i < population; ++i) {
            std::vector<int> individual(static_cast<std::size_t>(genes_));
            for (int& gene : individual) {
                gene = static_cast<int>(Draw(2));
            }
            population_.push_back(individual);
        }
    }

    void Step() {
        std::vector<std::int64_t> fitness;
        std::int64_t total = 0;
        for (const auto& individual : population_) {
            fitness.push_back(Value(individual));
            total += fitness.back();
        }
        const auto spin = [&]() -> const std::vector<int>& {
            if (total <= 0) {
                return population_.front();
            }
            const auto r = static_cast<std::int64_t>(Draw(static_cast<std::uint64_t>(total)));
            std::int64_t sum = 0;
            for (std::size_t i = 0; i < fitness.size(); ++i) {
                sum += fitness[i];
                if (sum > r) {
                    return population_[i];
                }
            }
            return population_.back();
        };
        std::vector<std::vector<int>> children(
            population_.size(), std::vector<int>(static_cast<std::size_t>(genes_), 0));
        for (std::size_t pair = 0; pair < population_.size() / 2; ++pair) {
            std::vector<int> a = spin();
            std::vector<int> b = spin();
            if (static_cast<std::int32_t>(Draw(100)) < crossover_) {
                const auto cut = static_cast<std::size_t>(Draw(static_cast<std::uint64_t>(genes_)));
                for (std::size_t g = 0; g <= cut; ++g) {
                    std::swap(a[g], b[g]);
                }
            }
            for (std::vector<int>* child : {&a, &b}) {
                if (static_cast<std::int32_t>(Draw(100)) < mutation_) {
                    int& gene = (*child)[Draw(static_cast<std::uint64_t>(genes_))];
                    gene = 1 - gene;
                }
            }
            children[2 * pair] = a;
            children[2 * pair + 1] = b;
        }
        population_ = children;
    }

    std::int64_t Best() const {
        std::int64_t best = INT64_MIN;
        for (const auto& individual : population_) {
            best = std::max(best, Value(individual));
        }
        return best;
    }

  private:
    std::uint64_t Draw(std::uint64_t n) {
        state_ = state_ * 134775813u + 1u;
        EXPECT_LT(n, std::uint64_t{1} << 32);  // every bound here: the product fits 64 bits
        return (std::uint64_t{state_} * n) >> 32;
    }

    std::int64_t Value(const std::vector<int>& individual) const {
        std::int64_t weight = 0;
        std::int64_t value = 0;
        for (std::size_t g = 0; g < individual.size(); ++g) {
            if (individual[g] == 1) {
                weight += table_.Items.Weights[g];
                value += table_.Items.Values[g];
            }
        }
        return weight > capacity_ ? 0 : value;
    }

    const TLabTable& table_;
    std::int32_t capacity_, mutation_, crossover_;
    std::uint32_t state_;
    int genes_;
    std::vector<std::vector<int>> population_;
};

// A few runs on a table of 30 items: the lab's run of the engine has the reference's best in
// every generation (an odd population leaves its last child empty in both).
TEST(ReferenceGa, GivesTheLabsBestOfEveryGenerationOnThirtyItems) {
    const TLabTable table = LoadTable("gen:uncorrelated:30:1000:50");
    ASSERT_EQ(table.Items.Size(), 30);
    const std::int32_t capacity = TableCapacity(table, std::nullopt);
    const TLabInstance instance = SolveInstance(table, capacity);
    struct TCase {
        std::int32_t Population, Mutation, Crossover, Run;
    };
    for (const TCase& c :
         {TCase{20, 5, 70, 0}, TCase{7, 30, 100, 1}, TCase{50, 5, 70, 2}, TCase{16, 100, 0, 3}}) {
        SCOPED_TRACE(::testing::Message() << "population " << c.Population << ", run " << c.Run);
        const TSetting setting{0, 0, capacity, c.Population, c.Mutation, c.Crossover, {}};
        const std::uint32_t start = StartState(0, c.Run);
        TLabRun lab(instance, setting, c.Run, start, 80);
        TReferenceGa reference(table, capacity, c.Population, c.Mutation, c.Crossover, start);
        std::int64_t soFar = reference.Best();
        ASSERT_EQ(lab.Record().Generations.back().PopulationBest, reference.Best());
        for (int g = 1; g <= 80; ++g) {
            lab.Step();
            reference.Step();
            soFar = std::max(soFar, reference.Best());
            ASSERT_EQ(lab.Record().Generations.back().PopulationBest, reference.Best())
                << "generation " << g;
            ASSERT_EQ(lab.Record().Generations.back().BestSoFar, soFar) << "generation " << g;
        }
        EXPECT_GT(soFar, 0);  // the runs find fitting selections, so the values are compared
    }
}

}  // namespace
