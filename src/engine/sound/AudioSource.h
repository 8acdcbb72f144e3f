#pragma once

#include <list>
#include <optional>

#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioMixerGroup.h"
#include "engine/sound/output/Voice.h"
#include "engine/world/Component.h"

namespace engine {

/// How a placed sound fades between its minimum and maximum distance: in inverse proportion to
/// distance, or in a straight line down to silence at the maximum.
enum class AudioRolloffMode { Inverse, Linear };

/// Plays clips, flat or from its node's place, in real time whatever the time scale. A change to
/// one of its fields is heard from the end of the frame.
class AudioSource : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    const Ref<AudioClip>& GetClip() const { return m_Clip; }
    /// Another clip, or none, stops the source.
    void SetClip(Ref<AudioClip> clip);

    /// Starts the clip afresh, or goes on after a pause. A disabled source stays silent.
    void Play();
    /// Plays a clip once, on top of whatever is playing.
    void PlayOneShot(AudioClip& clip, float volumeScale = 1);
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }
    void Stop();
    bool IsPlaying() const;

    /// Seconds into the clip. While stopped, it is where the next `Play` begins.
    float GetTime() const;
    void SetTime(float seconds);

    /// What its volume, its group and its place do to a sound that goes through it.
    ChannelMix GetMix(float volumeScale = 1) const;

    Ref<AudioMixerGroup> outputAudioMixerGroup;
    float volume = 1;
    float pitch = 1;
    /// From 0 for a flat sound to 1 for one that wholly comes from the node's place.
    float spatialBlend = 0;
    /// A placed sound is at full volume up to `minDistance`, and fades by `rolloffMode` from there
    /// to `maxDistance`, beyond which it fades no more.
    AudioRolloffMode rolloffMode = AudioRolloffMode::Inverse;
    float minDistance = 1;
    float maxDistance = 500;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

private:
    struct OneShot {
        OneShot(AudioClip& clip, float scale) : voice(clip.GetBuffer()), volumeScale(scale) {}

        Voice voice;
        float volumeScale;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnLateFrame() override;

    /// The share of its volume that a placed sound keeps at that distance.
    float GetRolloff(float distance) const;
    void SetPaused(bool isPaused);
    void ApplyFields();

    Ref<AudioClip> m_Clip;
    std::optional<Voice> m_Voice;
    std::list<OneShot> m_OneShots;
    float m_StartTime = 0;
};

}  // namespace engine
