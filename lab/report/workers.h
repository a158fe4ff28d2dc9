#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

// Independent pieces of work on up to `threads` threads, the caller's included: on one, each
// piece runs at once on the caller's thread; on more, up to threads - 1 of the process's kept
// threads (kept_threads.h) take them in the order given while the caller goes on with its own
// work, and Wait has the caller take pieces too. The end of the workers drops the pieces not
// begun and waits for those begun.
class TWorkers {
  public:
    explicit TWorkers(int threads);
    ~TWorkers();
    TWorkers(const TWorkers&) = delete;
    TWorkers& operator=(const TWorkers&) = delete;

    void Run(std::function<void()> work);

    // Waits for every piece given; throws the failure of the first that failed, in the order
    // given, whatever the order they ran in.
    void Wait();

  private:
    struct TPiece {
        std::size_t Index = 0;
        std::function<void()> Work;
    };
    void Do(TPiece& piece);
    // Runs on a kept thread: takes pieces until none is left.
    void Serve();

    int threads_;
    std::mutex mutex_;
    std::condition_variable finished_;
    std::deque<TPiece> queue_;
    std::size_t given_ = 0, done_ = 0;
    std::size_t serving_ = 0;  // kept threads given Serve and not yet back from it
    std::vector<std::pair<std::size_t, std::exception_ptr>> failures_;
};
