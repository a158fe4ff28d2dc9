#include "lab/report/kept_threads.h"

#include <QCoreApplication>

#include <algorithm>
#include <system_error>
#include <utility>

TKeptThreads& TKeptThreads::Shared() {
    // Never destroyed: the threads may outlive every other object of the process.
    static TKeptThreads* const threads = [] {
        auto* kept = new TKeptThreads;
        // Qt frees each thread's fonts as the thread ends; that must be before the
        // application is gone (the process's end would not free them at all).
        qAddPostRoutine([] { Shared().End(); });
        return kept;
    }();
    return *threads;
}

bool TKeptThreads::Give(const void* owner, std::function<void()> task, std::size_t most) {
    std::unique_lock lock(mutex_);
    if (free_ <= tasks_.size() && threads_.size() < most) {
        try {
            threads_.emplace_back([this] { Serve(); });
            ++free_;
        } catch (const std::system_error&) {
            if (threads_.empty()) {
                return false;
            }
        }
    }
    tasks_.push_back({owner, std::move(task)});
    lock.unlock();
    given_.notify_one();
    return true;
}

std::size_t TKeptThreads::Withdraw(const void* owner) {
    const std::lock_guard lock(mutex_);
    const auto kept = std::remove_if(tasks_.begin(), tasks_.end(),
                                     [owner](const TTask& task) { return task.Owner == owner; });
    const auto withdrawn = static_cast<std::size_t>(tasks_.end() - kept);
    tasks_.erase(kept, tasks_.end());
    return withdrawn;
}

void TKeptThreads::End() {
    std::vector<std::thread> ending;
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
        ending.swap(threads_);
    }
    given_.notify_all();
    for (std::thread& thread : ending) {
        thread.join();
    }
    const std::lock_guard lock(mutex_);
    ending_ = false;
    free_ = 0;
}

void TKeptThreads::Serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        given_.wait(lock, [this] { return ending_ || !tasks_.empty(); });
        if (tasks_.empty()) {
            return;  // ending
        }
        std::function<void()> work = std::move(tasks_.front().Work);
        tasks_.pop_front();
        --free_;
        lock.unlock();
        work();
        work = nullptr;  // what it holds goes before the thread waits again
        lock.lock();
        ++free_;
    }
}
