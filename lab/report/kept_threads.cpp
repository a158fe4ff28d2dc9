#include "lab/report/kept_threads.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <utility>

TKeptThreads& TKeptThreads::Shared() {
    static TKeptThreads* const threads = new TKeptThreads;
    return *threads;
}

bool TKeptThreads::Give(const void* owner, std::function<void()> task, std::size_t most) {
    std::unique_lock lock(mutex_);
    if (free_ <= tasks_.size() && threads_ < most) {
        try {
            std::thread([this] { Serve(); }).detach();
            ++threads_;
            ++free_;
        } catch (const std::system_error&) {
            if (threads_ == 0) {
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

void TKeptThreads::Serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        given_.wait(lock, [this] { return !tasks_.empty(); });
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
