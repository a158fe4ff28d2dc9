#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "lab/core/instance.h"
#include "lab/core/records.h"
#include "lab/core/study_schema.h"

// visits.csv's shape for the study's instances: the most-visited shape as soon as one table
// has more than MostListedItems items, every selection by its number otherwise.
EVisitShape VisitShapeOf(const std::vector<TLabInstance>& instances);

// The `most` most visited selections of a stream of totals that comes in ascending key (the
// most visits first, equal counts by ascending key), and the visits of all the others, kept in
// a heap of `most` entries whatever the stream's length.
class TMostVisited {
  public:
    explicit TMostVisited(std::size_t most) : most_(most) {}

    void Add(const TKeyCount& entry);

    // The kept selections, the most visited first, equal counts by ascending key.
    std::vector<TKeyCount> Rows() const;
    // The visits of every selection not kept, and of all.
    std::uint64_t Others() const;
    std::uint64_t Total() const { return total_; }

    // The most visited of several streams of other keys each, and the visits of all the others.
    static std::vector<TKeyCount> RowsOf(const std::vector<TMostVisited>& parts,
                                         std::uint64_t& others);

  private:
    std::size_t most_;
    std::vector<TKeyCount> heap_;  // its top the least visited kept, the last key among equals
    std::uint64_t total_ = 0;
};

// The row of visits.csv in the most-visited shape for a selection of the instance: its key,
// items and the exact sums of their weights and values (the value over the capacity too).
TMostVisitedRow MostVisitedRowOf(const TStudySetting& cells, const TLabInstance& instance,
                                 const TKeyCount& entry);
// The last row of a setting: the visits of all its selections not listed.
TMostVisitedRow OthersRowOf(const TStudySetting& cells, std::uint64_t others);
