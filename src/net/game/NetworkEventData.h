#pragma once

#include <string>

#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"

namespace xgame {

/// Nothing raises `ERROR`: a failed connect is a `CONNECT` with an error. The last is how a
/// connection's threads and reader ask it to close, which then raises `DISCONNECTED`.
enum class NetworkEventType { CONNECT, DISCONNECTED, ERROR, DisconnectInternal };

/// What comes with a connection's event.
struct NetworkEventData : engine::SharedObject {
    static void Describe(engine::TypeBuilder<NetworkEventData>& type);

    explicit NetworkEventData(std::string reason = {}) : error(std::move(reason)) {}

    const std::string& ToString() const { return error; }

    /// Empty for success.
    std::string error;
};

}  // namespace xgame
