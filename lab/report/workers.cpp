#include "lab/report/workers.h"

#include <algorithm>
#include <system_error>

TWorkers::TWorkers(int threads) : threads_(std::max(threads, 1)) {}

TWorkers::~TWorkers() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    work_.notify_all();
    for (std::thread& helper : helpers_) {
        helper.join();
    }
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
    // A helper for each piece given, up to the threads besides the caller's.
    if (helpers_.size() + 1 < static_cast<std::size_t>(threads_)) {
        try {
            helpers_.emplace_back([this] { Serve(); });
        } catch (const std::system_error&) {
            // No thread to be had: the caller takes the piece in Wait.
        }
    }
    lock.unlock();
    work_.notify_one();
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
    while (true) {
        work_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            return;
        }
        TPiece piece = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        Do(piece);
        lock.lock();
    }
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
    const auto first =
        std::min_element(failures_.begin(), failures_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::exception_ptr failure = first->second;
    failures_.clear();
    std::rethrow_exception(failure);
}
