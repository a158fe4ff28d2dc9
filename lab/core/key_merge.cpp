#include "lab/core/key_merge.h"

#include <algorithm>

namespace {

struct THead {
    TKeyCount Entry;
    std::size_t Source = 0;
};

// A binary min-heap of the sources' next entries by key, whose top is replaced in one
// sift-down: the k-way merge's one step.
class THeads {
  public:
    void Push(const THead& head) {
        heads_.push_back(head);
        std::push_heap(heads_.begin(), heads_.end(), Later);
    }
    bool Empty() const { return heads_.empty(); }
    const THead& Top() const { return heads_.front(); }
    void PopTop() {
        std::pop_heap(heads_.begin(), heads_.end(), Later);
        heads_.pop_back();
    }
    void ReplaceTop(const TKeyCount& entry) {
        heads_.front().Entry = entry;
        std::size_t at = 0;
        const std::size_t size = heads_.size();
        for (;;) {
            std::size_t least = at;
            for (std::size_t child = 2 * at + 1; child <= 2 * at + 2 && child < size; ++child) {
                if (Later(heads_[least], heads_[child])) {
                    least = child;
                }
            }
            if (least == at) {
                return;
            }
            std::swap(heads_[at], heads_[least]);
            at = least;
        }
    }

  private:
    static bool Later(const THead& a, const THead& b) { return a.Entry.Key > b.Entry.Key; }
    std::vector<THead> heads_;
};

}  // namespace

void MergeKeySources(const std::vector<std::unique_ptr<TKeySource>>& sources,
                     const std::function<void(const TKeyCount&)>& each) {
    THeads heads;
    for (std::size_t s = 0; s < sources.size(); ++s) {
        TKeyCount entry;
        if (sources[s]->Next(entry)) {
            heads.Push({entry, s});
        }
    }
    bool any = false;
    TKeyCount total;
    while (!heads.Empty()) {
        const THead head = heads.Top();
        if (any && head.Entry.Key == total.Key) {
            total.Count += head.Entry.Count;
        } else {
            if (any) {
                each(total);
            }
            total = head.Entry;
            any = true;
        }
        TKeyCount next;
        if (sources[head.Source]->Next(next)) {
            heads.ReplaceTop(next);
        } else {
            heads.PopTop();
        }
    }
    if (any) {
        each(total);
    }
}

TKeyCounts MergeKeyLists(const TKeyCounts& a, const TKeyCounts& b) {
    TKeyCounts merged;
    merged.reserve(a.size() + b.size());
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].Key < b[j].Key) {
            merged.push_back(a[i++]);
        } else if (b[j].Key < a[i].Key) {
            merged.push_back(b[j++]);
        } else {
            merged.push_back({a[i].Key, a[i].Count + b[j].Count});
            ++i;
            ++j;
        }
    }
    merged.insert(merged.end(), a.begin() + static_cast<std::ptrdiff_t>(i), a.end());
    merged.insert(merged.end(), b.begin() + static_cast<std::ptrdiff_t>(j), b.end());
    return merged;
}
