#pragma once

#include <deque>

#include "engine/sound/output/SoundBuffer.h"
#include "engine/sound/output/SoundChannel.h"

namespace engine {

/// Plays pieces of sound one after another as they arrive, such as a video's. It falls silent when
/// it runs dry, and goes on with the next piece. All pieces must have one rate and channel count.
class SoundStream {
public:
    void SetMix(const ChannelMix& mix) { m_Channel.SetMix(mix); }
    void SetPaused(bool isPaused);
    void Append(const Samples& piece);

private:
    void DropPlayed();
    void Resume();

    std::deque<SoundBuffer> m_Queued;
    SoundChannel m_Channel;
    bool m_IsPaused = false;
};

}  // namespace engine
