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
    type.Field<&onLowMemory>("onLowMemory")
        .Field<&onNetworkReachability>("onNetworkReachability")
        .Field<&onDoAction>("onDoAction")
        .Field<&noActionSecond1>("noActionSecond1")
        .Field<&noActionSecond2>("noActionSecond2")
        .Field<&notPowerSave>("notPowerSave");
}

void DevicesComponent::OnStart() {
    engine::Application::s_OnLowMemory.Add(this, [] { onLowMemory(); });
    m_Reachability = Device::Get().reachability;
}

void DevicesComponent::OnFrame() {
    if (Time::FrameCount() % kFramesPerReachabilityCheck == 0) WatchReachability();
    if (!notPowerSave) WatchIdleness();
}

void DevicesComponent::OnDisable() {
    onDoAction.Clear();
    onLowMemory.Clear();
    onNetworkReachability.Clear();
}

void DevicesComponent::WatchReachability() {
    const engine::Reachability current = Device::Get().reachability;
    if (std::exchange(m_Reachability, current) != current) onNetworkReachability();
}

void DevicesComponent::WatchIdleness() {
    using enum DevicesState;
    if (HasInput()) {
        m_LastInputTime = Time::Now();
        if (m_CurrentState != None) Enter(None);
        return;
    }
    const double idle = Time::Now() - m_LastInputTime;
    if (idle <= noActionSecond1) return;
    if (onDoAction && m_CurrentState == None) Enter(PowerSave1);
    if (onDoAction && m_CurrentState != PowerSave2 && idle > noActionSecond2) Enter(PowerSave2);
}

void DevicesComponent::Enter(DevicesState state) {
    m_CurrentState = state;
    onDoAction(state);
}

}  // namespace xgame
