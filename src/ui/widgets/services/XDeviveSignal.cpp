/*
 * Measures the delay to the active connection's server and hands it to a callback. CreatePing must
 * succeed before StartPing does anything, since it sets the ping and callback together. StartPing
 * answers at once when reachability rules out a measurement, and otherwise polls in a routine
 * until the ping is done or time runs out.
 */
#include "ui/widgets/services/XDeviveSignal.h"

#include "engine/device/Device.h"
#include "engine/device/Ping.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/WorldMarshal.h"
#include "net/game/NetworkInterface.h"
#include "net/game/NetworkManager.h"

namespace xgame::XGUI {
namespace {

constexpr float kPollSeconds = 0.1f;
constexpr int kPollsPerSecond = 10;
constexpr int kTimeoutAfterDestroy = 20;

}  // namespace

void XDeviveSignal::Describe(engine::TypeBuilder<XDeviveSignal>& type) {
    type.Method<&XDeviveSignal::CreatePing>("CreatePing(callback)")
        .Method<&XDeviveSignal::StartPing>("StartPing")
        .Method<&XDeviveSignal::CleanPing>("CleanPing");
}

void XDeviveSignal::CreatePing(engine::Callback<void(int milliseconds)> callback) {
    const NetworkManager::Connection& connection =
        NetworkManager::Instance().GetActiveNetworkInterface();
    if (!connection || connection->GetRemoteAddress().empty() || !callback) return;
    m_Ping = std::make_shared<engine::Ping>(connection->GetRemoteAddress());
    m_Callback = std::move(callback);
}

void XDeviveSignal::StartPing() {
    if (!m_Ping) return;
    switch (engine::Device::Get().reachability) {
        case engine::Reachability::None: return m_Callback(kNoNetwork);
        case engine::Reachability::CarrierData:
        case engine::Reachability::LocalNetwork:
            // A repeated start replaces the running measurement, so two routines do not report the
            // same ping.
            m_Pinging.Stop();
            m_Pinging = StartRoutine(Measure(m_Ping));
            return;
    }
    m_Callback(kUnknownNetwork);
}

engine::Routine XDeviveSignal::Measure(std::shared_ptr<engine::Ping> ping) {
    // Read once per measurement, so a later change of the timeout affects only the next one. With
    // 2 seconds this is 20 polls.
    const int polls = s_Timeout * kPollsPerSecond;
    for (int waited = 0; !ping->IsDone(); ++waited) {
        co_await engine::Seconds(kPollSeconds);
        // Tested after the wait and with a strict comparison: for 20 polls it first holds at
        // `waited` 21, after 22 waits or about 2.2 seconds.
        if (waited > polls) co_return m_Callback(ping->GetTime());
    }
    m_Callback(ping->GetTime());
}

void XDeviveSignal::CleanPing() {
    m_Pinging.Stop();
    m_Ping.reset();
    m_Callback.Clear();
}

void XDeviveSignal::OnDestroy() {
    m_Ping.reset();
    m_Callback.Clear();
    s_Timeout = kTimeoutAfterDestroy;
}

}  // namespace xgame::XGUI
