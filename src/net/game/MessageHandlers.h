#pragma once

#include <memory>

#include "engine/base/Callback.h"

namespace xgame {

class ByteStream;

/// Where a connection's reader hands the messages that arrive. The owner of the connection sets
/// them when it makes it; a connection without them drops what it reads.
struct MessageHandlers {
    /// A reply, whose fields begin at the stream's read position.
    engine::Callback<void(int state, int sendId, const std::shared_ptr<ByteStream>& fields)>
        onReply;
    /// A push, whose content begins at the stream's read position.
    engine::Callback<void(const std::shared_ptr<ByteStream>& content)> onPush;
};

}  // namespace xgame
