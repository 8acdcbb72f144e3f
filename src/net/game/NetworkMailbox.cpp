/*
 * Queues events posted by other threads under a mutex and hands them over as one batch, in posting
 * order.
 */
#include "net/game/NetworkMailbox.h"

#include <utility>

#include "core/XLogger.h"

namespace xgame {

void NetworkMailbox::Post(NetworkEventType type, std::shared_ptr<NetworkEventData> data) {
    const std::lock_guard lock(m_Mutex);
    m_Letters.push_back({type, std::move(data)});
}

void NetworkMailbox::PostDisconnect(std::string reason) {
    Post(NetworkEventType::DisconnectInternal,
         std::make_shared<NetworkEventData>(std::move(reason)));
}

std::vector<NetworkMailbox::Letter> NetworkMailbox::Collect() {
    if (const std::unique_lock lock(m_Mutex, std::try_to_lock); lock) {
        // Taking the whole vector while the lock is held hands out each letter once.
        return std::exchange(m_Letters, {});
    }
    XLogger::DEBUG("NetworkEvent::Update() Monitor.TryEnte  lock");
    return {};
}

}  // namespace xgame
