#pragma once

#include <memory>

#include "engine/world/Component.h"

namespace engine {
class Ping;
}

namespace xgame::XGUI {

/// Measures the latency to the game server of the active connection, for a signal indicator.
class XDeviveSignal : public engine::Component {
public:
    /// Reported for a device that is offline.
    static constexpr int kNoNetwork = 0;
    /// Reported when the kind of network is unknown.
    static constexpr int kUnknownNetwork = -1;

    static void Describe(engine::TypeBuilder<XDeviveSignal>& type);

    /// Readies a ping of the active connection's server; without one, nothing happens.
    void CreatePing(engine::Callback<void(int milliseconds)> callback);
    /// Reports the ping's time in milliseconds, or -1 when it timed out.
    void StartPing();
    void CleanPing();

protected:
    void OnDestroy() override;

private:
    engine::Routine Measure(std::shared_ptr<engine::Ping> ping);

    /// Seconds before an unanswered ping is reported; class-wide, and longer once a signal has
    /// been destroyed, as the scripts expect.
    static inline int s_Timeout = 2;
    std::shared_ptr<engine::Ping> m_Ping;
    engine::Callback<void(int milliseconds)> m_Callback;
    engine::Routine m_Pinging;
};

}  // namespace xgame::XGUI
