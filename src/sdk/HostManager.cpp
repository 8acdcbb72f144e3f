#include "sdk/HostManager.h"

#include "engine/device/host/Host.h"

namespace xgame {

using engine::Host;

std::optional<engine::HostValue> HostManager::Find() const {
    if (!Host::GetCurrent()) return std::nullopt;
    const engine::HostValue type = Host::Class(className);
    if (!Host::Activity()) return std::nullopt;
    return type.Call("GetInstance");
}

void HostManager::Ask(const std::string& method, const std::string& logLine,
                      const engine::Callback<void()>& onFailure) const {
    try {
        const auto manager = Find();
        if (!manager) return;
        manager->Call(method, Host::Activity());
        engine::LogInfo(logLine);
    } catch (const std::exception& error) {
        engine::LogInfo(error.what());
        onFailure();
        throw;
    }
}

}  // namespace xgame
