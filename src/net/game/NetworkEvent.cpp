/*
 * Queues a connection's events in a mailbox and calls their listeners from `Pump`, so handlers run
 * on the thread that pumps, not the one that posted.
 */
#include "net/game/NetworkEvent.h"

#include "engine/script/TypeBuilder.h"

namespace xgame {

void NetworkEvent::Describe(engine::TypeBuilder<NetworkEvent>& type) {
    type.Method<&NetworkEvent::Add>("Add(type, handler)")
        .Method<&NetworkEvent::Dispatch>("Dispatch(type, data)")
        .Method<&NetworkEvent::Pump>("Pump")
        .Method<&NetworkEvent::Clear>("Clear");
}

void NetworkEvent::Dispatch(NetworkEventType type, Data data) {
    if (!m_EventMap.contains(type)) return;
    m_Mailbox->Post(type, data ? std::move(data) : std::make_shared<NetworkEventData>());
}

void NetworkEvent::Pump() {
    // The local share keeps the mailbox alive if a handler calls `Clear`. The comparison below
    // then notices the replacement and drops the events already collected.
    const auto mailbox = m_Mailbox;
    for (const auto& [type, data] : mailbox->Collect()) {
        if (mailbox != m_Mailbox) return;
        const auto found = m_EventMap.find(type);
        if (found != m_EventMap.end()) found->second.CallEachGuarded(data);
    }
}

void NetworkEvent::Clear() {
    m_EventMap.clear();
    m_Mailbox = std::make_shared<NetworkMailbox>();
}

}  // namespace xgame
