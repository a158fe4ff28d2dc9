#include "lab/core/study_runner.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "lab/core/lab_run.h"

namespace {

struct TItem {
    std::size_t Setting;
    std::int32_t Run;
};

struct TResult {
    std::optional<TRunRecord> Record;
    TVisits Visits{};
    std::exception_ptr Failure;
};

// Runs are handed out in the order of the files; a thread takes the next one only while it
// lies less than Window runs ahead of the oldest one not yet written, so finished runs that
// wait for an earlier one never pile up. Each of the Window slots holds one such run.
class TRunQueue {
  public:
    TRunQueue(std::vector<TItem> items, std::size_t window)
        : items_(std::move(items)), window_(window), slots_(window), ready_(window, false) {}

    // The next run to compute, or none when all are taken or the study stops.
    std::optional<std::size_t> Take() {
        std::unique_lock lock(mutex_);
        taken_.wait(
            lock, [&] { return stopped_ || next_ >= items_.size() || next_ < written_ + window_; });
        if (stopped_ || next_ >= items_.size()) {
            return std::nullopt;
        }
        return next_++;
    }

    void Put(std::size_t index, TResult result) {
        {
            std::lock_guard lock(mutex_);
            slots_[index % window_] = std::move(result);
            ready_[index % window_] = true;
        }
        done_.notify_all();
    }

    // Waits up to `wait` for the oldest unwritten run; hands it out when it is there.
    std::optional<TResult> Oldest(std::chrono::milliseconds wait) {
        std::unique_lock lock(mutex_);
        const std::size_t slot = written_ % window_;
        if (!done_.wait_for(lock, wait, [&] { return ready_[slot]; })) {
            return std::nullopt;
        }
        ready_[slot] = false;
        ++written_;
        TResult result = std::move(slots_[slot]);
        lock.unlock();
        taken_.notify_all();
        return result;
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        taken_.notify_all();
    }

    const TItem& Item(std::size_t index) const { return items_[index]; }
    std::size_t Size() const { return items_.size(); }

  private:
    std::vector<TItem> items_;
    std::size_t window_;
    std::mutex mutex_;
    std::condition_variable taken_;
    std::condition_variable done_;
    std::vector<TResult> slots_;
    std::vector<bool> ready_;
    std::size_t next_ = 0;
    std::size_t written_ = 0;
    bool stopped_ = false;
};

bool Cancelled(const TRunnerOptions& options) {
    return options.Cancel != nullptr && options.Cancel->load(std::memory_order_relaxed);
}

TResult Compute(const TStudyPlan& plan, const std::vector<TLabInstance>& instances,
                const TSetting& setting, std::int32_t run, const TRunnerOptions& options) {
    TResult result;
    try {
        TLabRun lab(instances[setting.Instance], setting, run, StartState(plan.Seed, run),
                    plan.Generations);
        for (std::int32_t g = 0; g < plan.Generations; ++g) {
            if (Cancelled(options)) {
                return result;
            }
            lab.Step();
        }
        result.Visits = lab.Visits();
        result.Record = lab.TakeRecord();
    } catch (...) {
        result.Failure = std::current_exception();
    }
    return result;
}

// Joins the threads on every way out.
class TWorkers {
  public:
    explicit TWorkers(TRunQueue& queue) : queue_(queue) {}
    ~TWorkers() {
        queue_.Stop();
        for (std::thread& thread : threads_) {
            thread.join();
        }
    }
    template <class F>
    void Start(int count, F work) {
        for (int i = 0; i < count; ++i) {
            threads_.emplace_back(work);
        }
    }

  private:
    TRunQueue& queue_;
    std::vector<std::thread> threads_;
};

}  // namespace

void RunStudy(const TStudyPlan& plan, const std::vector<TLabInstance>& instances,
              TStudyWriter& writer, const TRunnerOptions& options) {
    const std::vector<TSetting> settings = Settings(plan);
    const std::vector<std::int32_t> runs = ShardRuns(plan);
    std::vector<TItem> items;
    items.reserve(settings.size() * runs.size());
    for (std::size_t s = 0; s < settings.size(); ++s) {
        for (std::int32_t run : runs) {
            items.push_back({s, run});
        }
    }
    const int threads = std::max(1, options.Threads);
    TRunQueue queue(items, 4 * static_cast<std::size_t>(threads) + 4);
    const auto total = static_cast<std::int64_t>(items.size());
    std::int64_t written = 0;
    auto lastReport = std::chrono::steady_clock::now();
    const auto report = [&](bool always) {
        const auto now = std::chrono::steady_clock::now();
        if (options.Progress && (always || now - lastReport >= std::chrono::milliseconds(100))) {
            lastReport = now;
            options.Progress(written, total);
        }
    };

    TWorkers workers(queue);
    workers.Start(threads, [&] {
        while (const auto index = queue.Take()) {
            const TItem& item = queue.Item(*index);
            queue.Put(*index, Compute(plan, instances, settings[item.Setting], item.Run, options));
        }
    });

    report(true);
    for (std::size_t s = 0; s < settings.size(); ++s) {
        writer.BeginSetting(s);
        for (std::size_t r = 0; r < runs.size(); ++r) {
            std::optional<TResult> result;
            while (!(result = queue.Oldest(std::chrono::milliseconds(50)))) {
                if (Cancelled(options)) {
                    throw EStudyCancelled();
                }
                report(false);
            }
            if (result->Failure) {
                std::rethrow_exception(result->Failure);
            }
            if (!result->Record) {
                throw EStudyCancelled();
            }
            writer.AddRun(*result->Record);
            writer.AddVisits(result->Visits);
            ++written;
            report(false);
        }
        writer.EndSetting();
    }
    if (Cancelled(options)) {
        throw EStudyCancelled();
    }
    report(true);
}
