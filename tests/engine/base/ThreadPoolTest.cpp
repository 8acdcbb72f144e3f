/*
 * Shows that blocked jobs leave the pool's other threads free, and that queued jobs all get their
 * turn.
 */
#include <atomic>
#include <latch>

#include <gtest/gtest.h>

#include "engine/base/ThreadPool.h"

namespace engine {
namespace {

TEST(ThreadPool, AJobThatBlocksDoesNotHoldUpTheNext) {
    // Three jobs and this thread must arrive together, so with fewer than three jobs running at
    // once the test would hang.
    std::latch allRunning(4);
    std::atomic<int> finished = 0;
    ThreadPool pool(3);
    for (int i = 0; i < 3; ++i) {
        pool.Run([&] {
            allRunning.arrive_and_wait();
            ++finished;
        });
    }
    allRunning.arrive_and_wait();
    pool.Stop();
    pool.Run([&] { ++finished; });
    EXPECT_EQ(finished, 3);
}

TEST(ThreadPool, JobsBeyondItsThreadsWaitTheirTurn) {
    std::latch done(200);
    ThreadPool pool(2);
    for (int i = 0; i < 200; ++i) pool.Run([&] { done.count_down(); });
    done.wait();
}

}  // namespace
}  // namespace engine
