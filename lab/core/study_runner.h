#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "lab/core/instance.h"
#include "lab/core/study_plan.h"
#include "lab/core/study_writer.h"

// The study was stopped from outside (a signal) before it was done.
class EStudyCancelled : public std::exception {
  public:
    const char* what() const noexcept override { return "study cancelled"; }
};

struct TRunnerOptions {
    int Threads = 0;  // 0: DefaultThreads for the study on this machine's cores
    // Called on the calling thread, now and then and once at the end, with runs done and all.
    std::function<void(std::int64_t done, std::int64_t total)> Progress;
    const std::atomic<bool>* Cancel = nullptr;
};

// The number of threads that runs the plan's shard fastest on so many cores: one for a
// study too small to be worth starting threads for, then one more for every share of work
// that outweighs a thread's start, up to the cores.
int DefaultThreads(const TStudyPlan& plan, unsigned cores);

// Runs every run of the plan's shard on the given number of threads and hands the records to
// the writer in the order of the files, whatever order they are computed in. Each run draws
// from a source of its own; the results do not depend on the threads. Throws EStudyCancelled
// when Cancel is set, after every thread has stopped.
void RunStudy(const TStudyPlan& plan, const std::vector<TLabInstance>& instances,
              TStudyWriter& writer, const TRunnerOptions& options);
