#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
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

// A list in memory, or its entries from place `first` to before `end`; the list must outlive
// the source.
class TListSource final : public TKeySource {
  public:
    explicit TListSource(const TKeyCounts& list) : TListSource(list, 0, list.size()) {}
    TListSource(const TKeyCounts& list, std::size_t first, std::size_t end)
        : list_(list), at_(first), end_(end) {}
    bool Next(TKeyCount& entry) override {
        if (at_ == end_) {
            return false;
        }
        entry = list_[at_++];
        return true;
    }

  private:
    const TKeyCounts& list_;
    std::size_t at_;
    std::size_t end_;
};

// Moves the top of a heap kept smallest key first (keyOf gives an element's key) down to its
// place, after the top was replaced or its key grew.
template <class T, class KeyOf>
void SiftTopDown(std::vector<T>& heap, KeyOf keyOf) {
    const std::size_t size = heap.size();
    std::size_t at = 0;
    const T moved = heap[0];
    for (;;) {
        std::size_t child = 2 * at + 1;
        if (child >= size) {
            break;
        }
        if (child + 1 < size && keyOf(heap[child + 1]) < keyOf(heap[child])) {
            ++child;
        }
        if (keyOf(heap[child]) >= keyOf(moved)) {
            break;
        }
        heap[at] = heap[child];
        at = child;
    }
    heap[at] = moved;
}

// The sources' next entries by key, smallest first: the k-way merge's heap.
class TKeyHeads {
  public:
    explicit TKeyHeads(const std::vector<std::unique_ptr<TKeySource>>& sources);
    bool Empty() const { return heads_.empty(); }
    const TKeyCount& Top() const { return heads_.front().Entry; }
    // Moves the top's source on to its next entry.
    void Next();

  private:
    struct THead {
        TKeyCount Entry;
        TKeySource* Source = nullptr;
    };
    void SiftDown();
    std::vector<THead> heads_;
};

// Hands each key of the sources once, in ascending order, with its total to `each`.
template <class F>
void MergeKeySources(const std::vector<std::unique_ptr<TKeySource>>& sources, F&& each) {
    TKeyHeads heads(sources);
    while (!heads.Empty()) {
        TKeyCount total = heads.Top();
        heads.Next();
        while (!heads.Empty() && heads.Top().Key == total.Key) {
            total.Count += heads.Top().Count;
            heads.Next();
        }
        each(total);
    }
}

// Two sorted lists as one, the counts of a key in both added.
TKeyCounts MergeTwoLists(std::span<const TKeyCount> a, std::span<const TKeyCount> b);

// The same as MergeKeySources for lists in memory, with no call per entry and nothing
// allocated but a heap of the lists' heads: a few lists are merged by looking at each head for
// the smallest key, more through the heap.
template <class F>
void MergeKeyLists(std::vector<std::span<const TKeyCount>> lists, F&& each) {
    constexpr std::size_t FewLists = 4;
    std::erase_if(lists, [](std::span<const TKeyCount> list) { return list.empty(); });
    using TList = std::span<const TKeyCount>;
    const auto later = [](const TList& a, const TList& b) { return a.front().Key > b.front().Key; };
    if (lists.size() > FewLists) {
        // A heap of the lists by their heads, the smallest first: the top's head is taken and
        // its list moved down to its place again, or taken off when it is empty.
        std::make_heap(lists.begin(), lists.end(), later);
        TKeyCount total{lists.front().front().Key, 0};
        while (!lists.empty()) {
            const TKeyCount head = lists.front().front();
            if (head.Key != total.Key) {
                each(total);
                total = {head.Key, 0};
            }
            total.Count += head.Count;
            lists.front() = lists.front().subspan(1);
            if (lists.front().empty()) {
                lists.front() = lists.back();
                lists.pop_back();
                if (lists.empty()) {
                    break;
                }
            }
            SiftTopDown(lists, [](const TList& list) { return list.front().Key; });
        }
        each(total);
        return;
    }
    while (!lists.empty()) {
        TSelectionBits key = lists.front().front().Key;
        for (std::size_t l = 1; l < lists.size(); ++l) {
            key = std::min(key, lists[l].front().Key);
        }
        TKeyCount total{key, 0};
        for (std::size_t l = 0; l < lists.size();) {
            TList& list = lists[l];
            if (list.front().Key == key) {
                total.Count += list.front().Count;
                list = list.subspan(1);
                if (list.empty()) {
                    list = lists.back();
                    lists.pop_back();
                    continue;
                }
            }
            ++l;
        }
        each(total);
    }
}
