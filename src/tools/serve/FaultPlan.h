#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "engine/base/FunctionRef.h"
#include "tools/serve/Fault.h"

namespace xgame::serve {

/// The faults that await the requests for each path. Any thread may use it.
class FaultPlan {
public:
    /// Queues `fault` behind those that `path` ("/dir/file") already has.
    void Add(const std::string& path, Fault fault);
    /// Forgets every fault and lets the stalled replies go on.
    void Clear();

    /// Uses up the fault for one request; its kind is `None` when the path has none.
    Fault Take(const std::string& path);
    /// Blocks until `path` has been cleared of stalls, or the client is no longer waiting.
    void HoldStalled(const std::string& path, engine::FunctionRef<bool()> isClientWaiting);

private:
    struct Plan {
        std::deque<Fault> faults;
        bool hasStalled = false;
    };

    std::mutex m_Mutex;
    std::condition_variable m_Cleared;
    std::map<std::string, Plan> m_Plans;
};

}  // namespace xgame::serve
