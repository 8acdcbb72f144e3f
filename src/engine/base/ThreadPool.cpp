#include "engine/base/ThreadPool.h"

#include <cstdlib>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr size_t kMaxSharedThreads = 16;

}  // namespace

ThreadPool& ThreadPool::Shared() {
    // Stopped but never destroyed, so that a late `Run` is harmless.
    static ThreadPool* const s_Pool = [] {
        std::atexit([] { Shared().Stop(); });
        return new ThreadPool(kMaxSharedThreads);
    }();
    return *s_Pool;
}

void ThreadPool::Run(std::function<void()> job) {
    const std::scoped_lock lock(m_Mutex);
    if (m_Stopped || !job) return;
    if (m_SpareNodes.empty()) m_SpareNodes.emplace_back();
    m_Jobs.splice(m_Jobs.end(), m_SpareNodes, m_SpareNodes.begin());
    m_Jobs.back() = std::move(job);
    if (m_Jobs.size() > m_IdleThreads && m_Threads.size() < m_MaxThreads) {
        m_Threads.emplace_back([this] { Work(); });
    }
    m_Changed.notify_one();
}

void ThreadPool::Stop() {
    // These end after the lock is released: the threads need it, and so may what a job holds.
    std::vector<std::jthread> threads;
    std::list<std::function<void()>> dropped;
    const std::scoped_lock lock(m_Mutex);
    m_Stopped = true;
    threads.swap(m_Threads);
    dropped.swap(m_Jobs);
    m_Changed.notify_all();
}

void ThreadPool::Work() {
    while (const auto job = WaitForJob()) Guarded(job);
}

std::function<void()> ThreadPool::WaitForJob() {
    std::unique_lock lock(m_Mutex);
    ++m_IdleThreads;
    m_Changed.wait(lock, [this] { return m_Stopped || !m_Jobs.empty(); });
    --m_IdleThreads;
    if (m_Stopped) return nullptr;
    auto job = std::exchange(m_Jobs.front(), nullptr);
    m_SpareNodes.splice(m_SpareNodes.end(), m_Jobs, m_Jobs.begin());
    return job;
}

}  // namespace engine
