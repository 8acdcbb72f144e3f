#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/script/Describable.h"

namespace xgame::RemoteProfile {

/// The message types of the profiling exchange.
struct RemoteProfileType {
    static void Describe(engine::TypeBuilder<RemoteProfileType>& type);

    static constexpr std::int16_t kInGameMsg = 1003;
};

/// One profiling message: a text, written as a little-endian uint16 byte count and its UTF-8 bytes.
struct RemoteProfileMessage {
    /// The longest text that can be written, in bytes.
    static constexpr std::size_t kMaxBytes = 0x7FFF;

    static void Describe(engine::TypeBuilder<RemoteProfileMessage>& type);

    /// Throws, and gives nothing to send, when the text is longer than `kMaxBytes`.
    std::string Write() const;
    /// Throws when the body is shorter than the count it gives.
    static RemoteProfileMessage Read(std::string_view body);

    std::string message;
};

}  // namespace xgame::RemoteProfile
