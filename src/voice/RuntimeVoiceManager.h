#pragma once

#include "engine/sound/AudioSource.h"

namespace xgame {

/// Plays one voice message at a time, through the mixer group "Voice".
class RuntimeVoiceManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RuntimeVoiceManager>& type);
    static RuntimeVoiceManager& Instance();

    /// Completes after an estimate made from `voiceSec`, not at the clip's real end.
    void PlayVoice(engine::AudioClip& clip, float voiceSec);
    /// The completion is not reported.
    void StopVoice();
    /// Scales the next voice, by 1 to 5.
    void SetAudioVolume(float vol);
    void SetPlayComplete(engine::Callback<void()> call) { m_OnPlayComplete = std::move(call); }

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnPlayCommplete();

    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Callback<void()> m_OnPlayComplete;
    float m_Volume = 1;
};

}  // namespace xgame
