#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "lab/core/records.h"

// Sorted streams of (key, count), each key at most once per stream, merged into one: every key
// once in ascending order with the sum of its counts.
class TKeySource {
  public:
    virtual ~TKeySource() = default;
    // The next entry; false at the end.
    virtual bool Next(TKeyCount& entry) = 0;
};

// A list in memory, which must outlive the source.
class TListSource final : public TKeySource {
  public:
    explicit TListSource(const TKeyCounts& list) : list_(list) {}
    bool Next(TKeyCount& entry) override {
        if (at_ == list_.size()) {
            return false;
        }
        entry = list_[at_++];
        return true;
    }

  private:
    const TKeyCounts& list_;
    std::size_t at_ = 0;
};

// Hands each key of the sources once, in ascending order, with its total to `each`.
void MergeKeySources(const std::vector<std::unique_ptr<TKeySource>>& sources,
                     const std::function<void(const TKeyCount&)>& each);

// Two sorted lists as one.
TKeyCounts MergeKeyLists(const TKeyCounts& a, const TKeyCounts& b);
