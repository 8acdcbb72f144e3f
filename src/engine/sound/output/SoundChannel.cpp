/*
 * Takes a source from the device for the object's lifetime and turns a mix into its gain and
 * position, doing nothing when there is no source.
 */
#include "engine/sound/output/SoundChannel.h"

#include <algorithm>

#include "engine/sound/output/OpenAl.h"
#include "engine/sound/output/SoundDevice.h"

namespace engine {

SoundChannel::SoundChannel() {
    if (SoundDevice::Get().Open()) alGenSources(1, &m_Id);
    if (!*this) return;
    alSourcei(m_Id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(m_Id, AL_MAX_GAIN, ChannelMix::kMaxGain);
}

SoundChannel::~SoundChannel() {
    if (*this) alDeleteSources(1, &m_Id);
}

SoundChannel::operator bool() const {
    return m_Id != 0 && SoundDevice::Get().IsOpen();
}

void SoundChannel::SetMix(const ChannelMix& mix) {
    if (!*this) return;
    // A negative or NaN gain fails the comparison and becomes 0, since the library accepts no gain
    // below that.
    alSourcef(m_Id, AL_GAIN, mix.gain > 0 ? std::min(mix.gain, ChannelMix::kMaxGain) : 0);
    alSourcei(m_Id, AL_SOURCE_SPATIALIZE_SOFT, mix.direction ? AL_TRUE : AL_AUTO_SOFT);
    // The library's listener looks along -z.
    const Vector3 direction = mix.direction.value_or(Vector3());
    alSource3f(m_Id, AL_POSITION, direction.x, direction.y, -direction.z);
}

}  // namespace engine
