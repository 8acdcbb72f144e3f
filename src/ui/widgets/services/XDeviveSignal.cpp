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
    s_ping = std::make_shared<engine::Ping>(connection->GetRemoteAddress());
    s_callback = std::move(callback);
}

void XDeviveSignal::StartPing() {
    if (!s_ping) return;
    switch (engine::Device::Get().reachability) {
        case engine::Reachability::None: return s_callback(kNoNetwork);
        case engine::Reachability::CarrierData:
        case engine::Reachability::LocalNetwork:
            m_Pinging.Stop();
            m_Pinging = StartRoutine(Measure(s_ping));
            return;
    }
    s_callback(kUnknownNetwork);
}

engine::Routine XDeviveSignal::Measure(std::shared_ptr<engine::Ping> ping) {
    const int polls = s_timeout * kPollsPerSecond;
    for (int waited = 0; !ping->IsDone(); ++waited) {
        co_await engine::Seconds(kPollSeconds);
        if (waited > polls) co_return s_callback(ping->GetTime());
    }
    s_callback(ping->GetTime());
}

void XDeviveSignal::CleanPing() {
    m_Pinging.Stop();
    s_ping.reset();
    s_callback.Clear();
}

void XDeviveSignal::OnDestroy() {
    s_ping.reset();
    s_callback.Clear();
    s_timeout = kTimeoutAfterDestroy;
}

}  // namespace xgame::XGUI
