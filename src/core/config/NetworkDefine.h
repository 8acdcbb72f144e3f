#pragma once

#include "engine/script/Describable.h"

namespace xgame {

/// Network settings that scripts may change. Each is read when the object that uses it is made, on
/// the main thread, and may hold any number.
struct NetworkDefine {
    static void Describe(engine::TypeBuilder<NetworkDefine>& type);

    /// Bytes of the socket's receive buffer; the receive ring has eight times as many.
    static inline int s_RecvBufferSize = 4096;
    /// Half the bytes of the socket's send buffer and of the send ring.
    static inline int s_SendBufferSize = 4096;
    /// Whole seconds that the heartbeat may go unanswered.
    static inline int s_HeartbeatTimeout = 15;
    /// Milliseconds of extra sleep in each pass of the receive thread.
    static inline int s_NetworkReceiverDelay = 0;
    /// How many file downloads may run at once.
    static inline int s_DownLoaderMaxNum = 1;
};

}  // namespace xgame
