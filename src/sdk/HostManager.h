#pragma once

#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "engine/device/host/HostValue.h"

namespace xgame {

/// One of the host's manager classes, each of which hands out its instance by "GetInstance".
struct HostManager {
    /// Nothing without a host activity. Throws when the host lacks the class.
    std::optional<engine::HostValue> Find() const;

    /// Calls `method` with the activity, if there is one, and then logs `logLine`. A failure is
    /// logged, reported to `onFailure` and thrown on.
    void Ask(const std::string& method, const std::string& logLine,
             const engine::Callback<void()>& onFailure) const;

    std::string className;
};

}  // namespace xgame
