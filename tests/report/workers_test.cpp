#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

#include "lab/report/kept_threads.h"
#include "lab/report/workers.h"

namespace {

// Every piece runs once, on no more threads than asked (the caller's included), and Wait
// throws the failure of the first failing piece in the order given, whichever ran first.
TEST(ReportWorkers, EveryPieceRunsOnceAndTheFirstFailureInOrderIsThrown) {
    for (const int threads : {1, 2, 5}) {
        SCOPED_TRACE(threads);
        std::atomic<int> ran = 0;
        std::mutex mutex;
        std::set<std::thread::id> seen;
        {
            TWorkers workers(threads);
            for (int piece = 0; piece < 40; ++piece) {
                workers.Run([&, piece] {
                    {
                        const std::lock_guard lock(mutex);
                        seen.insert(std::this_thread::get_id());
                    }
                    ++ran;
                    // The later of the two failures may well run first on several threads.
                    if (piece == 31 || piece == 17) {
                        throw std::runtime_error("piece " + std::to_string(piece));
                    }
                });
            }
            try {
                workers.Wait();
                ADD_FAILURE() << "no failure thrown";
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "piece 17");
            }
            EXPECT_EQ(ran, 40);
            EXPECT_LE(seen.size(), static_cast<std::size_t>(threads));
            if (threads == 1) {
                EXPECT_EQ(seen, std::set{std::this_thread::get_id()});
            }
            // Once waited for, the workers take more pieces.
            workers.Run([&] { ++ran; });
            workers.Wait();
            EXPECT_EQ(ran, 41);
        }
    }
}

// On two threads a piece runs beside the caller: one that waits for the caller's signal,
// given before Wait, gets it (run at once on the caller's thread, it would give up).
TEST(ReportWorkers, PiecesRunBesideTheCaller) {
    TWorkers workers(2);
    std::atomic<bool> signal = false, finished = false;
    workers.Run([&] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!signal && std::chrono::steady_clock::now() < end) {
            std::this_thread::yield();
        }
        finished = signal.load();
    });
    signal = true;
    workers.Wait();
    EXPECT_TRUE(finished);
}

// The threads are kept from one set of workers to the next: workers on two threads after
// workers on six still run no more than two pieces at once, and workers that end with pieces
// not begun (some of them waiting inside other workers) neither hang nor run those pieces.
TEST(ReportWorkers, KeptThreadsStillBoundEachSetOfWorkers) {
    {
        TWorkers wide(6);
        for (int piece = 0; piece < 12; ++piece) {
            wide.Run([] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
        }
        wide.Wait();
    }
    std::atomic<int> running = 0, most = 0, ran = 0;
    {
        TWorkers narrow(2);
        for (int piece = 0; piece < 30; ++piece) {
            narrow.Run([&] {
                const int now = ++running;
                int seen = most.load();
                while (now > seen && !most.compare_exchange_weak(seen, now)) {
                }
                // Workers inside a piece share the same kept threads.
                TWorkers inner(2);
                inner.Run([&] { ++ran; });
                inner.Wait();
                std::this_thread::sleep_for(std::chrono::microseconds(300));
                --running;
            });
        }
        narrow.Wait();
    }
    EXPECT_GT(most, 0);
    EXPECT_LE(most, 2);
    EXPECT_EQ(ran, 30);
    std::atomic<int> begun = 0;
    {
        TWorkers dropped(3);
        for (int piece = 0; piece < 50; ++piece) {
            dropped.Run([&] {
                ++begun;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            });
        }
    }
    EXPECT_LT(begun, 50);
    // Ended (as when the application ends), the threads come back for the next workers.
    TKeptThreads::Shared().End();
    std::atomic<int> after = 0;
    TWorkers again(3);
    for (int piece = 0; piece < 10; ++piece) {
        again.Run([&] { ++after; });
    }
    again.Wait();
    EXPECT_EQ(after, 10);
}

}  // namespace
