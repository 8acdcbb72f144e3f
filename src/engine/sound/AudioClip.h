#pragma once

#include <memory>
#include <span>

#include "engine/base/Asset.h"
#include "engine/script/Describable.h"
#include "engine/sound/Samples.h"

namespace engine {

class SoundBuffer;

/// A sound, decoded whole. Its length and offsets count samples of one channel.
class AudioClip : public Asset {
public:
    static void Describe(TypeBuilder<AudioClip>& type);

    /// Silence, to be filled with `SetData`.
    static Ref<AudioClip> Create(std::string name, int samples, int channels, int frequency);
    /// From a WAV, Ogg or MP3 file. A damaged one is logged under `name` and gives null.
    static Ref<AudioClip> Decode(std::string_view file, const std::string& name);

    explicit AudioClip(Samples samples) : m_Samples(std::move(samples)) {}

    float GetLength() const { return static_cast<float>(m_Samples.Seconds()); }
    int GetSampleCount() const { return m_Samples.FrameCount(); }
    int GetChannels() const { return m_Samples.channels; }
    int GetFrequency() const { return m_Samples.rate; }

    const Samples& GetSamples() const { return m_Samples; }
    /// Values from -1 to 1, with the channels interleaved.
    std::vector<float> GetData() const;
    /// What does not fit is left out. Whoever is playing the clip goes on with the old sound.
    void SetData(const std::vector<float>& values, int offset = 0);
    /// The same with 16-bit values, as `GetSamples` holds them.
    void SetSamples(std::span<const std::int16_t> values, int offset = 0);

    /// The device's copy, made when it is first played.
    std::shared_ptr<const SoundBuffer> GetBuffer();

private:
    template <class Value, class Convert>
    void Overwrite(std::span<const Value> values, int offset, Convert convert);

    Samples m_Samples;
    std::shared_ptr<const SoundBuffer> m_Buffer;
};

}  // namespace engine
