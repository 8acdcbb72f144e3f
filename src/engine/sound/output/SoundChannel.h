#pragma once

#include <optional>

#include "engine/math/Vector3.h"

namespace engine {

/// How a sound enters the mix.
struct ChannelMix {
    static constexpr float kMaxGain = 5;

    float gain = 1;
    /// Where it comes from, in the listener's space; nothing for a flat sound.
    std::optional<Vector3> direction;
};

/// One of the device's channels, for as long as this lives. It tests false, and its sound goes
/// unheard, when there is no device or all channels are taken.
class SoundChannel {
public:
    SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;
    ~SoundChannel();

    explicit operator bool() const;
    unsigned GetId() const { return m_Id; }

    void SetMix(const ChannelMix& mix);

private:
    unsigned m_Id = 0;
};

}  // namespace engine
