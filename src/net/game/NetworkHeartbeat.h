#pragma once

#include "core/config/NetworkDefine.h"
#include "core/timers/Stopwatch.h"
#include "engine/world/Component.h"

namespace xgame {

/// Sends a keep-alive request each second for the manager beside it, and reports a silent server.
class NetworkHeartbeat : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<NetworkHeartbeat>& type);

    /// Counts silence from now, and starts beating.
    void Reset();
    void Stop() { CancelCalls(); }
    /// One beat. The beating ends when there is no connection, and at a time-out.
    void NetSend();
    void OnKeepActive() { m_Silence.Restart(); }

private:
    void LoopInvoke();

    const int m_Timeout = NetworkDefine::s_HeartbeatTimeout;
    Stopwatch m_Silence;
};

}  // namespace xgame
