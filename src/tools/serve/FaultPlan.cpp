/*
 * Keeps a queue of faults per path under one mutex, and lets a reply's thread wait for a stall to
 * be lifted. `Take` marks the path as stalled when it hands out a stall, `HoldStalled` waits on
 * that mark, and `Clear` drops it with the whole plan.
 */
#include "tools/serve/FaultPlan.h"

#include <chrono>

namespace xgame::serve {

constexpr std::chrono::milliseconds kClientCheckInterval{20};

void FaultPlan::Add(const std::string& path, Fault fault) {
    const std::scoped_lock lock(m_Mutex);
    if (fault.times != 0) m_Plans[path].faults.push_back(std::move(fault));
}

void FaultPlan::Clear() {
    const std::scoped_lock lock(m_Mutex);
    m_Plans.clear();
    m_Cleared.notify_all();
}

Fault FaultPlan::Take(const std::string& path) {
    const std::scoped_lock lock(m_Mutex);
    const auto found = m_Plans.find(path);
    if (found == m_Plans.end() || found->second.faults.empty()) return {};

    Plan& plan = found->second;
    Fault fault = plan.faults.front();
    // A fault with `Times(2)` goes to 1, then is removed at 0. One with `kAlways` stays in front,
    // so those queued behind it are not reached.
    if (fault.times > 0 && --plan.faults.front().times == 0) plan.faults.pop_front();
    plan.hasStalled |= fault.kind == Fault::Kind::Stall;
    return fault;
}

void FaultPlan::HoldStalled(const std::string& path, engine::FunctionRef<bool()> isClientWaiting) {
    const auto isCleared = [&] { return !m_Plans.contains(path) || !m_Plans[path].hasStalled; };
    while (isClientWaiting()) {
        std::unique_lock lock(m_Mutex);
        if (m_Cleared.wait_for(lock, kClientCheckInterval, isCleared)) return;
    }
}

}  // namespace xgame::serve
