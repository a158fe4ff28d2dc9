#include "lab/core/study_runner.h"

#include <algorithm>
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
    TKeyCounts KeyCounts;
    std::exception_ptr Failure;

    std::size_t Bytes() const {
        return Visits.size() * sizeof(Visits[0]) + KeyCounts.size() * sizeof(TKeyCount) +
               (Record ? Record->Generations.size() * sizeof(TGenerationRecord) : 0);
    }
};

// Work in units of about one evaluation: every generation records each individual and a
// little more, and every run is set up and written.
constexpr std::uint64_t GenerationCost = 8;
constexpr std::uint64_t RunCost = 500;
// Starting, feeding and joining a thread costs far less than this much work (some 10 ms on
// one core), so a thread is worth having for every such share.
constexpr std::uint64_t WorkPerThread = 100'000;
// A batch holds no more generations than this, and no more individuals than the next (whose
// visits a run of more than 16 items keeps, some 40,000 selections of 200,200 individuals),
// so that the runs held back for the files' order stay small beside the study.
constexpr std::uint64_t BatchGenerations = 1 << 16;
constexpr std::uint64_t BatchIndividuals = 1 << 18;

// The finished runs that wait for an earlier one hold at most about this much (a run of 50
// items holds some 40,000 selections it visited, 640 KiB), besides one batch per thread.
constexpr std::size_t WaitingBytes = std::size_t{16} << 20;

// Runs are handed out in batches of consecutive runs in the order of the files; a thread
// takes the next batch only while it ends less than Window runs after the oldest run not
// yet written, and while the finished runs waiting hold no more than WaitingBytes, so
// finished runs that wait for an earlier one never pile up. Each of the Window slots holds
// one such run. Nobody is woken who cannot go on: the writer only when the oldest run has
// come in, a waiting thread only when there is room for its batch.
class TRunQueue {
  public:
    TRunQueue(std::size_t size, std::size_t batch, std::size_t window)
        : size_(size), batch_(batch), window_(window), slots_(window), ready_(window, 0) {}

    // The first and the end of the next batch to compute, or none when all are taken or the
    // study stops.
    std::optional<std::pair<std::size_t, std::size_t>> Take() {
        std::unique_lock lock(mutex_);
        while (!stopped_ && next_ < size_ && !Room()) {
            ++sleeping_;
            taken_.wait(lock);
            --sleeping_;
        }
        if (stopped_ || next_ >= size_) {
            return std::nullopt;
        }
        const std::size_t first = next_;
        next_ = BatchEnd();
        return std::pair(first, next_);
    }

    void Put(std::size_t first, std::vector<TResult>& results) {
        bool wake = false;
        {
            std::lock_guard lock(mutex_);
            for (std::size_t i = 0; i < results.size(); ++i) {
                held_ += results[i].Bytes();
                slots_[(first + i) % window_] = std::move(results[i]);
                ready_[(first + i) % window_] = 1;
            }
            // Batches come in whole, so the oldest unwritten run always begins one.
            wake = writerWaiting_ && first == written_;
        }
        if (wake) {
            done_.notify_one();
        }
    }

    // Waits up to `wait` for the oldest unwritten run; then moves it and every run ready
    // after it to `out`. False when it did not come.
    bool TakeReady(std::chrono::milliseconds wait, std::vector<TResult>& out) {
        std::unique_lock lock(mutex_);
        writerWaiting_ = true;
        const bool came = done_.wait_for(lock, wait, [&] { return ready_[written_ % window_]; });
        writerWaiting_ = false;
        if (!came) {
            return false;
        }
        while (written_ < size_ && ready_[written_ % window_]) {
            const std::size_t slot = written_ % window_;
            held_ -= slots_[slot].Bytes();
            out.push_back(std::move(slots_[slot]));
            ready_[slot] = 0;
            ++written_;
        }
        const std::size_t room = written_ + window_ - std::min(next_, written_ + window_);
        const std::size_t wakes = held_ > WaitingBytes ? 0 : std::min(sleeping_, room / batch_);
        lock.unlock();
        for (std::size_t i = 0; i < wakes; ++i) {
            taken_.notify_one();
        }
        return true;
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        taken_.notify_all();
    }

  private:
    std::size_t BatchEnd() const { return std::min(next_ + batch_, size_); }
    bool Room() const { return BatchEnd() <= written_ + window_ && held_ <= WaitingBytes; }

    const std::size_t size_;
    const std::size_t batch_;
    const std::size_t window_;
    std::mutex mutex_;
    std::condition_variable taken_;
    std::condition_variable done_;
    std::vector<TResult> slots_;
    std::vector<char> ready_;
    std::size_t next_ = 0;
    std::size_t written_ = 0;
    std::size_t held_ = 0;  // the bytes of the finished runs not yet written
    std::size_t sleeping_ = 0;
    bool writerWaiting_ = false;
    bool stopped_ = false;
};

bool Cancelled(const TRunnerOptions& options) {
    return options.Cancel != nullptr && options.Cancel->load(std::memory_order_relaxed);
}

// What a run needs besides its setting and number, shared by all runs.
struct TStudyParts {
    const TStudyPlan& Plan;
    const std::vector<TLabInstance>& Instances;
    std::vector<TSelectionValuer> Valuers;  // by instance
    const TRunnerOptions& Options;
};

// Runs one run; `keys` counts its visits beyond a listed instance, one run after another.
TResult Compute(const TStudyParts& parts, const TSetting& setting, std::int32_t run,
                TKeyCounter& keys) {
    const TStudyPlan& plan = parts.Plan;
    const TRunnerOptions& options = parts.Options;
    TResult result;
    try {
        TLabRun lab(parts.Instances[setting.Instance], parts.Valuers[setting.Instance], setting,
                    run, StartState(plan.Seed, run), plan.Generations, &keys);
        for (std::int32_t g = 0; g < plan.Generations; ++g) {
            if (Cancelled(options)) {
                return result;
            }
            lab.Step();
        }
        result.Visits = lab.TakeVisits();
        result.KeyCounts = lab.TakeKeyCounts();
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

// Hands the runs' results to the writer in the order of the items, with progress reports.
class TFeed {
  public:
    TFeed(const std::vector<TItem>& items, TStudyWriter& writer, const TRunnerOptions& options)
        : items_(items), writer_(writer), options_(options) {
        Report(true);
    }

    std::size_t Written() const { return written_; }

    void Write(TResult& result) {
        if (result.Failure) {
            std::rethrow_exception(result.Failure);
        }
        if (!result.Record) {
            throw EStudyCancelled();
        }
        Through(items_[written_].Setting);
        writer_.AddRun(*result.Record);
        writer_.AddVisits(result.Visits);
        writer_.AddVisits(std::move(result.KeyCounts));
        ++written_;
        Report(false);
    }

    void Report(bool always) {
        const auto now = std::chrono::steady_clock::now();
        if (options_.Progress && (always || now - last_ >= std::chrono::milliseconds(100))) {
            last_ = now;
            options_.Progress(static_cast<std::int64_t>(written_),
                              static_cast<std::int64_t>(items_.size()));
        }
    }

    // Ends the last setting, after beginning and ending any without runs before it.
    void Finish(std::size_t settings) {
        if (settings > 0) {
            Through(settings - 1);
            writer_.EndSetting();
        }
    }

  private:
    // Begins the setting, ending the one before and passing through those without runs.
    void Through(std::size_t setting) {
        for (; next_ <= setting; ++next_) {
            if (next_ > 0) {
                writer_.EndSetting();
            }
            writer_.BeginSetting(next_);
        }
    }

    const std::vector<TItem>& items_;
    TStudyWriter& writer_;
    const TRunnerOptions& options_;
    std::size_t written_ = 0;
    std::size_t next_ = 0;  // the next setting to begin
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

std::vector<TItem> Items(const std::vector<TSetting>& settings,
                         const std::vector<std::int32_t>& runs) {
    std::vector<TItem> items;
    items.reserve(settings.size() * runs.size());
    for (std::size_t s = 0; s < settings.size(); ++s) {
        for (std::int32_t run : runs) {
            items.push_back({s, run});
        }
    }
    return items;
}

}  // namespace

int DefaultThreads(const TStudyPlan& plan, unsigned cores) {
    const auto runs = static_cast<std::uint64_t>(ShardRuns(plan).size());
    const auto generations = static_cast<std::uint64_t>(std::max(plan.Generations, 0)) + 1;
    std::uint64_t work = 0;
    for (const TSetting& setting : Settings(plan)) {
        const auto population = static_cast<std::uint64_t>(std::max(setting.Population, 0));
        work += runs * (generations * (population + GenerationCost) + RunCost);
    }
    const std::uint64_t items = runs * Settings(plan).size();
    const std::uint64_t most = std::min<std::uint64_t>(std::max(cores, 1u), items);
    return static_cast<int>(
        std::clamp<std::uint64_t>(work / WorkPerThread, 1, std::max<std::uint64_t>(most, 1)));
}

void RunStudy(const TStudyPlan& plan, const std::vector<TLabInstance>& instances,
              TStudyWriter& writer, const TRunnerOptions& options) {
    const std::vector<TSetting> settings = Settings(plan);
    const std::vector<TItem> items = Items(settings, ShardRuns(plan));
    const int threads = options.Threads > 0
                            ? options.Threads
                            : DefaultThreads(plan, std::thread::hardware_concurrency());
    TStudyParts parts{plan, instances, {}, options};
    for (const TLabInstance& instance : instances) {
        parts.Valuers.push_back(ValuerOf(instance));
    }
    TFeed feed(items, writer, options);

    if (threads == 1) {
        TKeyCounter keys;
        for (const TItem& item : items) {
            TResult result = Compute(parts, settings[item.Setting], item.Run, keys);
            feed.Write(result);
        }
    } else {
        const auto count = static_cast<std::size_t>(threads);
        const auto generations = static_cast<std::uint64_t>(std::max(plan.Generations, 0)) + 1;
        std::uint64_t population = 1;
        for (const TSetting& setting : settings) {
            population =
                std::max(population, static_cast<std::uint64_t>(std::max(setting.Population, 0)));
        }
        const std::size_t batch = std::clamp<std::size_t>(
            std::min({std::uint64_t{items.size() / (count * 16)}, BatchGenerations / generations,
                      BatchIndividuals / (generations * population)}),
            1, 32);
        TRunQueue queue(items.size(), batch, batch * (2 * count + 1));
        TWorkers workers(queue);
        workers.Start(threads, [&] {
            std::vector<TResult> results;
            TKeyCounter keys;
            while (const auto taken = queue.Take()) {
                results.clear();
                for (std::size_t i = taken->first; i < taken->second; ++i) {
                    const TItem& item = items[i];
                    results.push_back(Compute(parts, settings[item.Setting], item.Run, keys));
                }
                queue.Put(taken->first, results);
            }
        });
        std::vector<TResult> ready;
        while (feed.Written() < items.size()) {
            ready.clear();
            if (!queue.TakeReady(std::chrono::milliseconds(50), ready)) {
                if (Cancelled(options)) {
                    throw EStudyCancelled();
                }
                feed.Report(false);
            }
            for (TResult& result : ready) {
                feed.Write(result);
            }
        }
    }
    feed.Finish(settings.size());
    if (Cancelled(options)) {
        throw EStudyCancelled();
    }
    feed.Report(true);
}
