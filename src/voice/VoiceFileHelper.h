#pragma once

#include "engine/sound/AudioClip.h"

namespace xgame {

/// Converts between WAV files and clips.
struct VoiceFileHelper {
    /// Null, with a warning, for a file outside the app's storage and data folders.
    static engine::Ref<engine::AudioClip> LoadAudioClip(const std::string& filePath);
    /// Throws for a damaged file.
    static engine::Ref<engine::AudioClip> ToAudioClip(std::string_view fileBytes);
    static std::string FromAudioClip(const engine::AudioClip& clip);
};

}  // namespace xgame
