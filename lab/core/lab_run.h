#pragma once

#include <memory>

#include "knapsack/item_numbers.h"
#include "knapsack/rucksack_generation.h"
#include "lab/core/instance.h"
#include "lab/core/records.h"
#include "lab/core/study_plan.h"

// One run of a study: the engine's knapsack generation on the instance's numbers, drawing
// from a source of its own, and after creation and after every step what the lab records of
// the population. The engine decides everything; the lab only looks at the individuals and
// looks their values and weights up in the instance.
class TLabRun {
  public:
    // Room for that many generations after generation 0 is kept from the start.
    TLabRun(const TLabInstance& instance, const TSetting& setting, std::int32_t run,
            std::uint32_t startState, std::int32_t generations = 0);

    // Records generation 0, the population right after creation; then each Step records one.
    void Step();

    // The record so far (generations 0 to the last step), with the first hit and the bests.
    const TRunRecord& Record() const { return record_; }
    TRunRecord TakeRecord() { return std::move(record_); }
    const TVisits& Visits() const { return visits_; }

    const TRucksackGeneration& Generation() const { return *generation_; }

  private:
    void RecordGeneration();

    const TLabInstance& instance_;
    TFixedItems items_;
    TRandomSource random_;
    std::unique_ptr<TRucksackGeneration> generation_;
    TRunRecord record_;
    TVisits visits_{};
};
