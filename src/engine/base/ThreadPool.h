#pragma once

#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Runs jobs on other threads. A thread is started only when all the others are busy, so a job
/// that blocks does not hold up the next. Jobs must not touch engine objects.
class ThreadPool {
public:
    /// The process's pool, which is stopped at exit.
    static ThreadPool& Shared();

    explicit ThreadPool(size_t maxThreads) : m_MaxThreads(maxThreads) {}
    ~ThreadPool() { Stop(); }

    /// Any thread may call it. An error that leaves the job is logged.
    void Run(std::function<void()> job);

    /// Waits for the running jobs, and drops those that have not begun and all later ones.
    void Stop();

private:
    void Work();
    std::function<void()> WaitForJob();

    const size_t m_MaxThreads;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::list<std::function<void()>> m_Jobs;
    /// The nodes of jobs that have been taken, so that a steady flow of jobs allocates nothing.
    std::list<std::function<void()>> m_SpareNodes;
    std::vector<std::jthread> m_Threads;
    size_t m_IdleThreads = 0;
    bool m_Stopped = false;
};

}  // namespace engine
