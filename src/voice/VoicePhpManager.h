#pragma once

#include <optional>

#include "engine/base/Callback.h"
#include "voice/VoiceUtils.h"

namespace xgame {

/// Carries voices to and from the voice service. A transport error or a 404 is only logged.
struct VoicePhpManager {
    static constexpr int64_t kMaxReplySize = 4 << 20;

    using OnReply = engine::Callback<void(const std::string& text)>;
    /// Gets nothing for an empty or oversized reply, or an error status.
    using OnData = engine::Callback<void(const std::optional<std::string>& bytes)>;

    static void SendVoice(const std::string& query, OnReply call, std::string bytes);
    static void SendVoice(const VoiceParameters& parameters, OnReply call, std::string bytes);

    /// Aborts the download that is under way.
    static void DownLoadVoice(const std::string& query, OnData call);
    static void DownLoadVoice(const VoiceParameters& parameters, OnData call);
};

}  // namespace xgame
