/*
 * Uploads 16-bit samples to the sound device, opening it on demand, and keeps their length even
 * when there is none, so that a sound which goes unheard can still be timed.
 */
#include "engine/sound/output/SoundBuffer.h"

#include "engine/sound/Samples.h"
#include "engine/sound/output/OpenAl.h"
#include "engine/sound/output/SoundDevice.h"

namespace engine {

SoundBuffer::SoundBuffer(const Samples& samples) : m_Seconds(samples.Seconds()) {
    if (!SoundDevice::Get().Open()) return;
    alGenBuffers(1, &m_Id);
    alBufferData(m_Id, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.values.data(),
                 static_cast<ALsizei>(samples.values.size() * sizeof(std::int16_t)), samples.rate);
}

SoundBuffer::~SoundBuffer() {
    if (SoundDevice::Get().IsOpen()) alDeleteBuffers(1, &m_Id);
}

}  // namespace engine
