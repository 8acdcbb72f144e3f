#pragma once

#include "engine/device/Device.h"
#include "engine/world/Component.h"

namespace xgame {

/// Watches reachability, memory warnings and idleness. Its settings are static, so that scripts can
/// make them before it exists; disabling it clears the three callbacks.
class DevicesComponent : public engine::Component {
public:
    enum class DevicesState { None, PowerSave1, PowerSave2 };

    static void Describe(engine::TypeBuilder<DevicesComponent>& type);

    static inline engine::Callback<void()> s_OnLowMemory;
    static inline engine::Callback<void()> s_OnNetworkReachability;
    /// No power-save state is entered while this is empty.
    static inline engine::Callback<void(DevicesState)> s_OnDoAction;
    /// Seconds of game time without input before each power-save state.
    static inline int s_NoActionSecond1 = 10;
    static inline int s_NoActionSecond2 = 20;
    static inline bool s_NotPowerSave = false;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void WatchReachability();
    void WatchIdleness();
    void Enter(DevicesState state);

    double m_LastInputTime = 0;
    DevicesState m_CurrentState = DevicesState::None;
    engine::Reachability m_Reachability = engine::Reachability::None;
};

}  // namespace xgame
