#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "knapsack/fixed_generation.h"
#include "knapsack/item_numbers.h"
#include "knapsack/selection_repair.h"
#include "knapsack/selection_valuer.h"
#include "lab/core/instance.h"
#include "lab/core/key_counter.h"
#include "lab/core/records.h"
#include "lab/core/study_plan.h"

// How a study values selections of the instance's table at its capacity: made once per
// instance and shared by all its runs.
TSelectionValuer ValuerOf(const TLabInstance& instance);

// One run of a study: the engine's knapsack generation on the instance's numbers, drawing
// from a source of its own, and after creation and after every step what the lab records of
// the population. The engine decides everything; the lab only looks at the individuals and
// looks their values and weights up in the instance.
class TLabRun {
  public:
    // Room for that many generations after generation 0 is kept from the start. The valuer
    // must be the instance's (ValuerOf) and outlive the run; so must `keys`, a counter that
    // one run after the other may use (beyond a listed instance; one of its own otherwise).
    TLabRun(const TLabInstance& instance, const TSelectionValuer& valuer, const TSetting& setting,
            std::int32_t run, std::uint32_t startState, std::int32_t generations = 0,
            TKeyCounter* keys = nullptr);
    // With a valuer of its own.
    TLabRun(const TLabInstance& instance, const TSetting& setting, std::int32_t run,
            std::uint32_t startState, std::int32_t generations = 0);

    // Records generation 0, the population right after creation; then each Step records one.
    void Step();

    // The record so far (generations 0 to the last step), with the first hit and the bests.
    const TRunRecord& Record() const { return record_; }
    TRunRecord TakeRecord() { return std::move(record_); }
    // How often each selection was an individual, generation 0 included: by key for a
    // listed instance, and beyond as the keys visited with their counts, in ascending order.
    const TVisits& Visits() const { return visits_; }
    TVisits TakeVisits() { return std::move(visits_); }
    TKeyCounts TakeKeyCounts() { return keys_ != nullptr ? keys_->Take() : TKeyCounts{}; }

    const TGeneration& Generation() const { return *generation_; }

  private:
    void Begin(const TSelectionValuer& valuer, const TSetting& setting, std::int32_t run,
               std::int32_t generations, TKeyCounter* keys);
    void RecordGeneration();

    const TLabInstance& instance_;
    std::optional<TSelectionValuer> ownValuer_;
    // For a study that repairs over-weight selections.
    std::optional<TSelectionRepair> repair_;
    TRandomSource random_;
    std::unique_ptr<TFixedGeneration> generation_;
    TRunRecord record_;
    TVisits visits_{};
    std::optional<TKeyCounter> ownKeys_;
    TKeyCounter* keys_ = nullptr;  // beyond a listed instance: the caller's or ownKeys_
    const TSelectionValuer* valuer_ = nullptr;  // the instance's, or ownValuer_
};
