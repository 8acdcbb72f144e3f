/*
 * Plays a clip on an audio source that OnWake creates, and times its end with a delayed call
 * instead of watching the source. PlayVoice first runs StopVoice, which drops the pending call of
 * the voice before, so that one completion at most is waiting. The callback is kept after it is
 * called and serves later voices too. Until the source exists, playing and setting the volume do
 * nothing.
 */
#include "voice/RuntimeVoiceManager.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "core/Service.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/script/TypeBuilder.h"
#include "voice/EngineVoiceManager.h"

namespace xgame {
namespace {

constexpr float kMinVolume = 1;
constexpr float kMaxVolume = 5;
constexpr int kMinWholeSeconds = 1;
constexpr int kMaxWholeSeconds = 7;

}  // namespace

void RuntimeVoiceManager::Describe(engine::TypeBuilder<RuntimeVoiceManager>& type) {
    type.Property<&RuntimeVoiceManager::Instance>("instance")
        .Method<&RuntimeVoiceManager::PlayVoice>("PlayVoice(clip, voiceSec)")
        .Method<&RuntimeVoiceManager::StopVoice>("StopVoice")
        .Method<&RuntimeVoiceManager::SetAudioVolume>("SetAudioVolume(vol)")
        .Method<&RuntimeVoiceManager::SetPlayComplete>("SetPlayComplete(call)");
}

RuntimeVoiceManager& RuntimeVoiceManager::Instance() {
    return Service<RuntimeVoiceManager>::Get({"RuntimeVoiceManager"});
}

void RuntimeVoiceManager::PlayVoice(engine::AudioClip& clip, float voiceSec) {
    engine::LogInfo("PlayVoice");
    if (!m_AudioSource) return;
    // Without this, the delayed call of the previous voice would report completion in the middle
    // of the new one.
    StopVoice();
    m_AudioSource->SetClip(&clip);
    // Limited here, not in SetAudioVolume, so any stored value is corrected before use: 0 becomes
    // 1 and 9 becomes 5. For NaN, fmax returns the other operand, which gives 1.
    m_Volume = std::fmin(std::fmax(m_Volume, kMinVolume), kMaxVolume);
    m_AudioSource->PlayOneShot(clip, m_Volume);
    engine::LogInfo(engine::Format("m_AudioClip.length = {0}", clip.GetLength()));

    // The length is held to 1 to 7 seconds and one second is added: 0 waits 2 seconds, 3 waits 4,
    // and 30 waits 8.
    const int seconds =
        std::clamp(engine::SaturateCast<int>(voiceSec), kMinWholeSeconds, kMaxWholeSeconds) + 1;
    CallAfter(static_cast<float>(seconds), [this] { OnPlayCommplete(); });
    engine::LogInfo(engine::Format("sec = {0}", seconds));
}

void RuntimeVoiceManager::StopVoice() {
    // Comes before the check of the source, so the pending completion is dropped in either case.
    CancelCalls();
    if (!m_AudioSource) return;
    m_AudioSource->Stop();
    m_AudioSource->SetClip(nullptr);
}

void RuntimeVoiceManager::SetAudioVolume(float vol) {
    if (!m_AudioSource) return;
    // The source stays at full volume, and the scale is applied only when PlayVoice passes
    // m_Volume on; a voice already playing keeps its own.
    m_AudioSource->volume = 1;
    m_Volume = vol;
}

void RuntimeVoiceManager::OnWake() {
    m_AudioSource = GetNode().AddComponent<engine::AudioSource>();
    m_AudioSource->outputAudioMixerGroup = AudioManager::GetMixerGroup("Voice");
}

void RuntimeVoiceManager::OnDestroy() {
    // EngineVoiceManager holds these callbacks itself, so they would otherwise outlive this
    // component.
    EngineVoiceManager::Instance()->SetHold({});
    EngineVoiceManager::Instance()->SetErrHold({});
}

void RuntimeVoiceManager::OnPlayCommplete() {
    engine::LogInfo("OnPlayCommplete");
    m_OnPlayComplete();
}

}  // namespace xgame
