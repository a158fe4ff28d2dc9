#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads kept from one report to the next once started, so that what a thread keeps for
// itself serves every report the process writes: above all the fonts a painter loads, which
// Qt keeps for each thread and which take a new thread longer to load than most plots take
// to draw. A thread is started only for a task that finds none free, and no more are started
// than the most asked for at once, so that a process run with N threads never has more. They
// end with the application (its QCoreApplication), while what they keep can still be freed.
class TKeptThreads {
  public:
    static TKeptThreads& Shared();

    // Runs task on a free thread, starting one where none is free and fewer than `most` are
    // kept; else the task waits for a thread. owner marks the task for Withdraw. False when
    // no thread could be started and none is kept (the task is not taken).
    bool Give(const void* owner, std::function<void()> task, std::size_t most);

    // Takes back the tasks of owner that no thread has begun; returns how many.
    std::size_t Withdraw(const void* owner);

    // Ends the threads once their tasks are done; a later task starts new ones.
    void End();

  private:
    TKeptThreads() = default;
    void Serve();

    struct TTask {
        const void* Owner = nullptr;
        std::function<void()> Work;
    };
    std::mutex mutex_;
    std::condition_variable given_;
    std::deque<TTask> tasks_;
    std::vector<std::thread> threads_;
    std::size_t free_ = 0;
    bool ending_ = false;
};
