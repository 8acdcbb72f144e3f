#pragma once

namespace xgame {

/// The bytes that `NetworkDefine` asks for. Each throws when its setting makes no sense.
struct BufferSizes {
    static int SocketReceive();
    static int ReceiveRing();
    /// Of the socket and the ring alike.
    static int Send();
};

}  // namespace xgame
