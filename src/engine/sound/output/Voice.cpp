/*
 * Plays a buffer on a channel while working out the position from the sound clock: the time at the
 * last mark, plus the clock time since then multiplied by the pitch. A change of pitch, loop or
 * pause first marks the time reached so far, or it would apply to the past as well.
 */
#include "engine/sound/output/Voice.h"

#include <algorithm>
#include <cmath>

#include "engine/sound/output/OpenAl.h"
#include "engine/sound/output/SoundDevice.h"

namespace engine {

Voice::Voice(std::shared_ptr<const SoundBuffer> buffer) : m_Buffer(std::move(buffer)) {
    if (m_Channel) alSourcei(m_Channel.GetId(), AL_BUFFER, static_cast<ALint>(m_Buffer->GetId()));
}

void Voice::SetLoop(bool loop) {
    if (loop == m_Loop || HasEnded()) return;
    Mark(GetTime());
    m_Loop = loop;
    if (m_Channel) alSourcei(m_Channel.GetId(), AL_LOOPING, loop);
}

void Voice::SetPitch(float pitch) {
    if (pitch == m_Pitch) return;
    Mark(GetTime());
    m_Pitch = pitch;
    if (m_Channel) alSourcef(m_Channel.GetId(), AL_PITCH, pitch);
}

void Voice::SetPaused(bool isPaused) {
    if (isPaused == m_IsPaused || HasEnded()) return;
    Mark(GetTime());
    m_IsPaused = isPaused;
    if (m_Channel) (isPaused ? alSourcePause : alSourcePlay)(m_Channel.GetId());
}

double Voice::GetTime() const {
    const double elapsed = m_IsPaused ? 0 : SoundDevice::Get().Now() - m_ClockAtMark;
    // Marked at 1 second with a pitch of 2, a voice is at 4 seconds once the clock has gone 1.5
    // further.
    const double time = m_TimeAtMark + elapsed * m_Pitch;
    const double length = m_Buffer->GetSeconds();
    return m_Loop ? std::fmod(time, length) : std::min(time, length);
}

void Voice::SetTime(double seconds) {
    Mark(std::min(seconds, m_Buffer->GetSeconds()));
    if (m_Channel) alSourcef(m_Channel.GetId(), AL_SEC_OFFSET, static_cast<float>(GetTime()));
}

void Voice::Mark(double time) {
    m_TimeAtMark = time;
    m_ClockAtMark = SoundDevice::Get().Now();
}

}  // namespace engine
