#pragma once

#include <map>

#include "engine/base/Callback.h"
#include "net/game/NetworkMailbox.h"

namespace xgame {

/// The events of one connection and who listens to them. Other threads post to its mailbox.
class NetworkEvent : public engine::SharedObject {
public:
    using Data = std::shared_ptr<NetworkEventData>;
    using Handler = engine::Callback<void(Data data)>;

    static void Describe(engine::TypeBuilder<NetworkEvent>& type);

    void Add(NetworkEventType type, const Handler& handler) { m_EventMap[type].Add(handler); }
    /// Queues the event for the next `Pump`, unless nobody listens.
    void Dispatch(NetworkEventType type, Data data);
    void Pump();
    /// Drops the handlers and the mailbox, so that nothing posted to it, even later, arrives.
    void Clear();

    const std::shared_ptr<NetworkMailbox>& GetMailbox() const { return m_Mailbox; }

private:
    std::map<NetworkEventType, Handler> m_EventMap;
    std::shared_ptr<NetworkMailbox> m_Mailbox = std::make_shared<NetworkMailbox>();
};

}  // namespace xgame
