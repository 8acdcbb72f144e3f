#pragma once

namespace xgame::serve {

/// A socket that listens on the loopback interface, and the port it was given.
struct LoopbackListener {
    int socket = -1;
    int port = 0;
};

/// Listens on `port` of the loopback interface, or on a free one for 0. Throws when it cannot.
LoopbackListener ListenOnLoopback(int port);

}  // namespace xgame::serve
