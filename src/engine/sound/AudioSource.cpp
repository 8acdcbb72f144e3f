/*
 * Plays the source's clip through one main voice and one-shots through a list of further voices.
 * The public fields are plain data: `ApplyFields` pushes them to the voices when a sound starts
 * and again in `OnLateFrame`, which also drops voices that have ended. While there is no main
 * voice, `m_StartTime` holds the position for the next `Play`.
 */
#include "engine/sound/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/math/Scalar.h"
#include "engine/script/TypeBuilder.h"
#include "engine/sound/AudioListener.h"
#include "engine/world/Transform.h"

namespace engine {
namespace {

constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 3;

/// NaN gives `low`.
float Bound(float value, float low, float high) {
    return value > low ? std::min(value, high) : low;
}

}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.StoredProperty<&AudioSource::m_Clip, &AudioSource::GetClip, &AudioSource::SetClip>("clip")
        .StoredField<&AudioSource::outputAudioMixerGroup>("outputAudioMixerGroup")
        .StoredField<&AudioSource::volume>("volume")
        .StoredField<&AudioSource::pitch>("pitch")
        .StoredField<&AudioSource::spatialBlend>("spatialBlend")
        .StoredField<&AudioSource::rolloffMode>("rolloffMode")
        .StoredField<&AudioSource::minDistance>("minDistance")
        .StoredField<&AudioSource::maxDistance>("maxDistance")
        .StoredField<&AudioSource::loop>("loop")
        .StoredField<&AudioSource::mute>("mute")
        .StoredField<&AudioSource::playOnAwake>("playOnAwake")
        .Property<&AudioSource::IsPlaying>("isPlaying")
        .Property<&AudioSource::GetTime, &AudioSource::SetTime>("time")
        .Method<&AudioSource::Play>("Play")
        .Method<&AudioSource::PlayOneShot>("PlayOneShot(clip, volumeScale)", 1.0f)
        .Method<&AudioSource::Pause>("Pause")
        .Method<&AudioSource::UnPause>("UnPause")
        .Method<&AudioSource::Stop>("Stop");
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    // Setting the same clip again leaves the sound alone. Another clip ends the one-shots too and
    // forgets the start time.
    if (clip != m_Clip) Stop();
    m_Clip = std::move(clip);
}

void AudioSource::Play() {
    if (!m_Clip || !IsActiveAndEnabled()) return;
    // A voice that neither plays nor has ended is paused, and goes on where it was. In the other
    // cases a new voice replaces the old one, so `Play` during playback starts over.
    const bool isPaused = m_Voice && !m_Voice->IsPlaying() && !m_Voice->HasEnded();
    // The start time is used up here, so the `Play` after this one begins at 0 unless `SetTime` is
    // called again.
    if (!isPaused) m_Voice.emplace(m_Clip->GetBuffer()).SetTime(std::exchange(m_StartTime, 0));
    // Loop, mix and pitch are set before the voice is let go, so that it doesn't begin with other
    // values. `UnPause` resumes paused one-shots as well.
    ApplyFields();
    UnPause();
}

void AudioSource::PlayOneShot(AudioClip& clip, float volumeScale) {
    if (!IsActiveAndEnabled()) return;
    // Elements of a list stay where they are, so adding a shot does not move voices that are
    // playing. Unpausing just this voice leaves the others paused if they were.
    Voice& voice = m_OneShots.emplace_back(clip, volumeScale).voice;
    ApplyFields();
    voice.SetPaused(false);
}

void AudioSource::Stop() {
    m_Voice.reset();
    m_OneShots.clear();
    m_StartTime = 0;
}

bool AudioSource::IsPlaying() const {
    return (m_Voice && m_Voice->IsPlaying()) ||
           std::ranges::any_of(m_OneShots, &Voice::IsPlaying, &OneShot::voice);
}

float AudioSource::GetTime() const {
    return m_Voice ? static_cast<float>(m_Voice->GetTime()) : m_StartTime;
}

void AudioSource::SetTime(float seconds) {
    // NaN and negative times become 0, as does any time while there is no clip.
    seconds = Bound(seconds, 0, m_Clip ? m_Clip->GetLength() : 0);
    // A voice that has ended is dropped instead of moved, so that `GetTime` reports the new
    // position and the next `Play` begins there.
    if (m_Voice && !m_Voice->HasEnded()) return m_Voice->SetTime(seconds);
    m_Voice.reset();
    m_StartTime = seconds;
}

// Multiplies volume, scale, group gain and distance fading into one gain. The blend weakens the
// fading: a rolloff of 0.2 at a blend of 0.5 gives a factor of 0.6.
ChannelMix AudioSource::GetMix(float volumeScale) const {
    ChannelMix mix{.gain = mute ? 0 : volume * volumeScale, .direction = std::nullopt};
    if (outputAudioMixerGroup) mix.gain *= outputAudioMixerGroup->GetGain();

    const float blend = Bound(spatialBlend, 0, 1);
    if (blend == 0) return mix;
    const Vector3 offset = AudioListener::ToListenerSpace(GetTransform().GetPosition());
    // A position that is infinite or NaN is silenced here, before it can spread into the gain and
    // direction.
    if (!offset.IsFinite()) return {.gain = 0, .direction = std::nullopt};
    mix.gain *= Lerp(1.0f, GetRolloff(offset.Length()), blend);
    // A partly placed sound is pulled toward straight ahead: at a blend of 0.5, one from the right
    // lies midway between ahead and right.
    mix.direction = Vector3::Lerp(Vector3::Forward(), offset.Normalized(), blend);
    return mix;
}

// With distances from 1 to 5, a sound at 2 keeps 0.5 of its volume by `Inverse` and (5 - 2) / (5 -
// 1) = 0.75 by `Linear`. At 5 or beyond they give 0.2 and 0.
float AudioSource::GetRolloff(float distance) const {
    const float nearest = std::max(minDistance, 0.0f);
    if (!(distance > nearest)) return 1;
    // A maximum below the minimum is raised to it. The linear mode then has no span to divide by,
    // and keeps full volume.
    const float farthest = std::max(maxDistance, nearest);
    distance = std::min(distance, farthest);
    if (rolloffMode == AudioRolloffMode::Linear)
        return farthest > nearest ? (farthest - distance) / (farthest - nearest) : 1;
    return nearest / distance;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnLateFrame() {
    if (m_Voice && (!m_Clip || m_Voice->HasEnded())) m_Voice.reset();
    m_OneShots.remove_if([](const OneShot& shot) { return shot.voice.HasEnded(); });
    ApplyFields();
}

void AudioSource::SetPaused(bool isPaused) {
    if (m_Voice) m_Voice->SetPaused(isPaused);
    for (OneShot& shot : m_OneShots) shot.voice.SetPaused(isPaused);
}

void AudioSource::ApplyFields() {
    const auto apply = [this](Voice& voice, float volumeScale) {
        voice.SetMix(GetMix(volumeScale));
        voice.SetPitch(Bound(pitch, kMinPitch, kMaxPitch));
    };
    if (m_Voice) {
        // Looping is for the main voice alone. One-shots have to end, or `OnLateFrame` would not
        // remove them.
        m_Voice->SetLoop(loop);
        apply(*m_Voice, 1);
    }
    for (OneShot& shot : m_OneShots) apply(shot.voice, shot.volumeScale);
}

}  // namespace engine
