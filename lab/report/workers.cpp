/*
 * Shares pieces of work between kept threads and the waiting caller. Run numbers and queues a
 * piece, Serve and Wait draw from the same queue, and Do runs the piece with the mutex released
 * and records its end. The mutex guards the queue, the counts and the failures; finished_ wakes
 * those waiting for done_ or serving_ to change.
 */
#include "lab/report/workers.h"

#include <algorithm>

#include "lab/report/kept_threads.h"

TWorkers::TWorkers(int threads) : threads_(std::max(threads, 1)) {}

TWorkers::~TWorkers() {
    std::unique_lock lock(mutex_);
    queue_.clear();
    serving_ -= TKeptThreads::Shared().Withdraw(this);
    finished_.wait(lock, [this] { return serving_ == 0; });
}

void TWorkers::Run(std::function<void()> work) {
    std::unique_lock lock(mutex_);
    TPiece piece{given_++, std::move(work)};
    if (threads_ == 1) {
        lock.unlock();
        Do(piece);
        return;
    }
    queue_.push_back(std::move(piece));
    // A kept thread for each piece given, up to the threads besides the caller's; without
    // one, the caller takes the piece in Wait.
    const auto helpers = static_cast<std::size_t>(threads_ - 1);
    // The lock is held until serving_ is raised, and Serve needs it to begin, so no thread can
    // count itself out before it was counted in.
    if (serving_ < helpers && TKeptThreads::Shared().Give(
                                  this, [this] { Serve(); }, helpers)) {
        ++serving_;
    }
}

void TWorkers::Do(TPiece& piece) {
    std::exception_ptr failure;
    try {
        piece.Work();
    } catch (...) {
        failure = std::current_exception();
    }
    piece.Work = nullptr;  // what it holds goes before the next piece begins
    const std::lock_guard lock(mutex_);
    if (failure) {
        failures_.emplace_back(piece.Index, failure);
    }
    ++done_;
    finished_.notify_all();
}

void TWorkers::Serve() {
    std::unique_lock lock(mutex_);
    while (!queue_.empty()) {
        TPiece piece = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        Do(piece);
        lock.lock();
    }
    // Still under the lock that found the queue empty, so a later Run sees the lowered count and
    // can ask for a thread again.
    --serving_;
    finished_.notify_all();
}

void TWorkers::Wait() {
    std::unique_lock lock(mutex_);
    while (done_ < given_) {
        if (queue_.empty()) {
            finished_.wait(lock);
            continue;
        }
        TPiece piece = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        Do(piece);
        lock.lock();
    }
    if (failures_.empty()) {
        return;
    }
    // If pieces 5 and 2 failed, 2 is thrown; the clearing below drops 5 as well.
    const auto first =
        std::min_element(failures_.begin(), failures_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::exception_ptr failure = first->second;
    failures_.clear();
    std::rethrow_exception(failure);
}
