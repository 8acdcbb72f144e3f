#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "net/game/NetworkEventData.h"

namespace xgame {

/// Carries events from any thread to the main thread. It holds no callback, so the thread that
/// lets go of it last never touches Lua.
class NetworkMailbox {
public:
    struct Letter {
        NetworkEventType type;
        std::shared_ptr<NetworkEventData> data;
    };

    void Post(NetworkEventType type, std::shared_ptr<NetworkEventData> data);
    /// Asks the connection to close.
    void PostDisconnect(std::string reason = {});

    /// Never waits: while another thread is posting, the letters stay for the next call.
    std::vector<Letter> Collect();

private:
    std::mutex m_Mutex;
    std::vector<Letter> m_Letters;
};

}  // namespace xgame
