#include "sdk/device/DevicesComponent.h"

#include "engine/device/Input.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Application.h"
#include "engine/world/Time.h"

namespace xgame {
namespace {

using engine::Device;
using engine::Time;

constexpr int kFramesPerReachabilityCheck = 60;

bool HasInput() {
    using engine::Input;
    return Device::Get().IsMobile() ? Input::GetTouchCount() > 0 : Input::IsAnyKeyHeld();
}

}  // namespace

void DevicesComponent::Describe(engine::TypeBuilder<DevicesComponent>& type) {
    type.Field<&s_OnLowMemory>("onLowMemory")
        .Field<&s_OnNetworkReachability>("onNetworkReachability")
        .Field<&s_OnDoAction>("onDoAction")
        .Field<&s_NoActionSecond1>("noActionSecond1")
        .Field<&s_NoActionSecond2>("noActionSecond2")
        .Field<&s_NotPowerSave>("notPowerSave");
}

void DevicesComponent::OnStart() {
    engine::Application::s_OnLowMemory.Add(this, [] { s_OnLowMemory(); });
    m_Reachability = Device::Get().reachability;
}

void DevicesComponent::OnFrame() {
    if (Time::FrameCount() % kFramesPerReachabilityCheck == 0) WatchReachability();
    if (!s_NotPowerSave) WatchIdleness();
}

void DevicesComponent::OnDisable() {
    s_OnDoAction.Clear();
    s_OnLowMemory.Clear();
    s_OnNetworkReachability.Clear();
}

void DevicesComponent::WatchReachability() {
    const engine::Reachability current = Device::Get().reachability;
    if (std::exchange(m_Reachability, current) != current) s_OnNetworkReachability();
}

void DevicesComponent::WatchIdleness() {
    using enum DevicesState;
    if (HasInput()) {
        m_LastInputTime = Time::Now();
        if (m_CurrentState != None) Enter(None);
        return;
    }
    const double idle = Time::Now() - m_LastInputTime;
    if (idle <= s_NoActionSecond1) return;
    if (s_OnDoAction && m_CurrentState == None) Enter(PowerSave1);
    if (s_OnDoAction && m_CurrentState != PowerSave2 && idle > s_NoActionSecond2) Enter(PowerSave2);
}

void DevicesComponent::Enter(DevicesState state) {
    m_CurrentState = state;
    s_OnDoAction(state);
}

}  // namespace xgame
