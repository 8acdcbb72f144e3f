#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "tools/serve/HttpResponse.h"

namespace xgame::serve {

/// A way for the server to let a client down, such as `Fault::Cut().Times(1)`.
struct Fault {
    enum class Kind { None, Stall, Cut, Corrupt, Refuse, Redirect };
    static constexpr int kAlways = -1;

    /// Sends half the body, then nothing until the client leaves or the faults are cleared.
    static Fault Stall() { return {.kind = Kind::Stall}; }
    /// Sends half the body, then closes the connection.
    static Fault Cut() { return {.kind = Kind::Cut}; }
    /// Sends the whole body with its middle byte changed.
    static Fault Corrupt() { return {.kind = Kind::Corrupt}; }
    static Fault Refuse(int status = kUnavailable) {
        return {.kind = Kind::Refuse, .status = status};
    }
    static Fault Redirect(std::string location) {
        return {.kind = Kind::Redirect, .status = kFound, .location = std::move(location)};
    }

    /// The same fault, for the next `count` requests only.
    Fault Times(int count) const {
        Fault limited = *this;
        limited.times = count;
        return limited;
    }

    Kind kind = Kind::None;
    int status = kOk;
    std::string location;
    int times = kAlways;
};

}  // namespace xgame::serve
