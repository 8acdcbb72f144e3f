#pragma once

#include "core/config/NetworkDefine.h"
#include "core/timers/Stopwatch.h"
#include "engine/world/Component.h"

namespace xgame {

/// Sends a keep-alive request each second for the manager beside it, and reports a silent server.
class NetworkHeartbeat : public engine::Component {
public:
    /// What a beat needs of the manager, which hands it over when it adds the heartbeat.
    struct Link {
        engine::Callback<bool()> hasConnection;
        /// Sends the keep-alive request, whose reply comes to `OnKeepActive`.
        engine::Callback<void()> sendKeepActive;
        engine::Callback<void()> onTimeout;
    };

    static void Describe(engine::TypeBuilder<NetworkHeartbeat>& type);

    void SetLink(Link link) { m_Link = std::move(link); }

    /// Counts silence from now, and starts beating.
    void Reset();
    void Stop() {
        CancelCalls();
        m_IsAwaitingAnswer = false;
    }
    /// One beat. The beating ends when there is no connection, and at a time-out.
    void NetSend();
    void OnKeepActive() {
        m_Silence.Restart();
        m_IsAwaitingAnswer = false;
    }
    /// Since the server was last heard, or since the beating began.
    int64_t GetSilentSeconds() const { return m_Silence.WholeSeconds(); }
    /// A keep-alive of this beating has gone out, and nothing has come back since.
    bool IsAwaitingAnswer() const { return m_IsAwaitingAnswer; }

private:
    void LoopInvoke();

    Link m_Link;
    const int m_Timeout = NetworkDefine::s_HeartbeatTimeout;
    Stopwatch m_Silence;
    bool m_IsAwaitingAnswer = false;
};

}  // namespace xgame
