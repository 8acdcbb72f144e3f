#pragma once

#include <memory>

#include "engine/sound/output/SoundBuffer.h"
#include "engine/sound/output/SoundChannel.h"

namespace engine {

/// One playing of a buffer. It keeps time by the sound clock rather than by asking the device, so
/// a game behaves the same whether or not it is heard. It starts out paused.
class Voice {
public:
    explicit Voice(std::shared_ptr<const SoundBuffer> buffer);

    void SetMix(const ChannelMix& mix) { m_Channel.SetMix(mix); }
    void SetLoop(bool loop);
    void SetPitch(float pitch);
    void SetPaused(bool isPaused);

    double GetTime() const;
    void SetTime(double seconds);

    bool HasEnded() const { return !m_Loop && GetTime() >= m_Buffer->GetSeconds(); }
    bool IsPlaying() const { return !m_IsPaused && !HasEnded(); }

private:
    /// Counts time from here on, before something changes how it passes.
    void Mark(double time);

    std::shared_ptr<const SoundBuffer> m_Buffer;
    SoundChannel m_Channel;
    double m_TimeAtMark = 0;
    double m_ClockAtMark = 0;
    float m_Pitch = 1;
    bool m_Loop = false;
    bool m_IsPaused = true;
};

}  // namespace engine
