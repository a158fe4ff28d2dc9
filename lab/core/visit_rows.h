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

// The `most` most visited selections of a stream of totals (the most visits first, equal
// counts by ascending key), and the visits of all the others, in time linear in the stream's
// length: candidates gather up to twice `most`, the best `most` of them are kept, and what
// is not better than the last of those is passed by at once.
class TMostVisited {
  public:
    explicit TMostVisited(std::size_t most) : most_(most) {}

    void Add(const TKeyCount& entry) {
        total_ += entry.Count;
        if (most_ == 0 || (full_ && !Before(entry, last_))) {
            return;
        }
        kept_.push_back(entry);
        settled_ = false;
        if (kept_.size() >= 2 * most_) {
            Shrink();
        }
    }

    // Puts the kept selections in their order once, so that Rows and RowsOf find them so (a
    // stream summed on a thread of its own settles there).
    void Settle();
    // The kept selections, the most visited first, equal counts by ascending key.
    std::vector<TKeyCount> Rows() const;
    // The visits of every selection not kept, and of all.
    std::uint64_t Others() const;
    std::uint64_t Total() const { return total_; }

    // The most visited of several streams of other keys each, and the visits of all the others.
    static std::vector<TKeyCount> RowsOf(const std::vector<TMostVisited>& parts,
                                         std::uint64_t& others);

    // Whether a is listed before b: more visits, or as many and the smaller key.
    static bool Before(const TKeyCount& a, const TKeyCount& b) {
        return a.Count != b.Count ? a.Count > b.Count : a.Key < b.Key;
    }

  private:
    void Shrink();

    std::size_t most_;
    std::vector<TKeyCount> kept_;
    TKeyCount last_;  // once full_, the last of the best `most` kept so far
    bool full_ = false;
    bool settled_ = false;  // kept_ holds Rows() as they are, until the next Add
    std::uint64_t total_ = 0;
};

// The row of visits.csv in the most-visited shape for a selection of the instance: its key,
// items and the exact sums of their weights and values (the value over the capacity too).
TMostVisitedRow MostVisitedRowOf(const TStudySetting& cells, const TLabInstance& instance,
                                 const TKeyCount& entry);
// The last row of a setting: the visits of all its selections not listed.
TMostVisitedRow OthersRowOf(const TStudySetting& cells, std::uint64_t others);
