/*
 * Makes sound clips, from silence or from encoded bytes, and lets scripts and C++ code read and
 * overwrite their samples. Scripts see floats, which are converted on the way in and out, while
 * SetSamples takes 16-bit values as they are. Both setters go through Overwrite, which discards
 * the buffer built from the old samples. GetBuffer builds a new one when it is next asked for.
 */
#include "engine/sound/AudioClip.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/script/TypeBuilder.h"
#include "engine/sound/output/SoundBuffer.h"

namespace engine {

// The 0 after the signature of SetData is the default for `offset`, so a script may leave that
// out.
void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Function<&AudioClip::Create>("Create(name, samples, channels, frequency)")
        .Function<&AudioClip::Decode>("Decode(bytes, name)")
        .Property<&AudioClip::GetLength>("length")
        .Property<&AudioClip::GetSampleCount>("samples")
        .Property<&AudioClip::GetChannels>("channels")
        .Property<&AudioClip::GetFrequency>("frequency")
        .Method<&AudioClip::GetData>("GetData")
        .Method<&AudioClip::SetData>("SetData(values, offset)", 0);
}

Ref<AudioClip> AudioClip::Create(std::string name, int samples, int channels, int frequency) {
    if (samples < 1) throw std::invalid_argument("a clip holds at least one sample");
    const auto clip = MakeAsset<AudioClip>(Samples::Silence(samples, channels, frequency));
    clip->SetName(std::move(name));
    return clip;
}

// Failure is logged and gives null instead of throwing, so callers must be ready for a null clip.
Ref<AudioClip> AudioClip::Decode(std::string_view file, const std::string& name) {
    try {
        const auto clip = MakeAsset<AudioClip>(Samples::Decode(file));
        clip->SetName(name);
        return clip;
    } catch (const std::exception& error) {
        LogError(name + ": " + error.what());
        return nullptr;
    }
}

// Returns a copy covering all channels; changing it does not affect the clip until it is passed to
// SetData.
std::vector<float> AudioClip::GetData() const {
    std::vector<float> values(m_Samples.values.size());
    std::ranges::transform(m_Samples.values, values.begin(),
                           [](float value) { return value / Samples::kFullScale; });
    return values;
}

template <class Value, class Convert>
void AudioClip::Overwrite(std::span<const Value> values, int offset, Convert convert) {
    // An offset equal to the sample count is allowed and simply writes nothing.
    if (offset < 0 || offset > GetSampleCount()) {
        throw std::out_of_range("the offset is outside the clip");
    }
    // The offset counts samples per channel: with 2 channels, offset 100 starts at value 200.
    // Widening before the product keeps it from overflowing an int.
    const auto first = m_Samples.values.begin() + std::ptrdiff_t{offset} * GetChannels();
    // Values that do not fit are dropped. In a clip of 4 samples and 2 channels, offset 3 leaves
    // room for 2 values, however many are given.
    const auto count = std::min(std::ssize(values), m_Samples.values.end() - first);
    std::transform(values.begin(), values.begin() + count, first, convert);
    // Without this, GetBuffer would go on returning the old sound. Whoever still holds the old
    // buffer keeps it alive.
    m_Buffer = nullptr;
}

void AudioClip::SetData(const std::vector<float>& values, int offset) {
    Overwrite(std::span(values), offset, Samples::FromFloat);
}

void AudioClip::SetSamples(std::span<const std::int16_t> values, int offset) {
    Overwrite(values, offset, std::identity());
}

std::shared_ptr<const SoundBuffer> AudioClip::GetBuffer() {
    if (!m_Buffer) m_Buffer = std::make_shared<SoundBuffer>(m_Samples);
    return m_Buffer;
}

}  // namespace engine
