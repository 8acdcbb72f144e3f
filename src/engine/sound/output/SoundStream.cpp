/*
 * Keeps a queue of uploaded pieces in step with the channel's own. Appending and unpausing both
 * drop the pieces already played, then start the channel if it has stopped. Without a channel,
 * pieces are discarded.
 */
#include "engine/sound/output/SoundStream.h"

#include "engine/sound/output/OpenAl.h"

namespace engine {

void SoundStream::SetPaused(bool isPaused) {
    m_IsPaused = isPaused;
    if (!m_Channel) return;
    if (isPaused) return alSourcePause(m_Channel.GetId());
    DropPlayed();
    Resume();
}

void SoundStream::Append(const Samples& piece) {
    if (!m_Channel) return;
    DropPlayed();
    const ALuint buffer = m_Queued.emplace_back(piece).GetId();
    alSourceQueueBuffers(m_Channel.GetId(), 1, &buffer);
    if (!m_IsPaused) Resume();
}

void SoundStream::DropPlayed() {
    ALint played = 0;
    alGetSourcei(m_Channel.GetId(), AL_BUFFERS_PROCESSED, &played);
    for (ALuint buffer = 0; played > 0; --played) {
        // Pieces finish in the order they were queued, and a buffer must leave its source before
        // it can be deleted.
        alSourceUnqueueBuffers(m_Channel.GetId(), 1, &buffer);
        m_Queued.pop_front();
    }
    // A channel that ran dry would count whatever is queued next as played already.
    if (m_Queued.empty()) alSourceRewind(m_Channel.GetId());
}

void SoundStream::Resume() {
    ALint state = 0;
    alGetSourcei(m_Channel.GetId(), AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING && !m_Queued.empty()) alSourcePlay(m_Channel.GetId());
}

}  // namespace engine
