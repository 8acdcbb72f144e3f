#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// Mono or stereo sound in memory, with the channels interleaved. A frame is one value of each.
struct Samples {
    static constexpr int kMaxRate = 384'000;
    /// About 25 minutes of stereo music.
    static constexpr std::int64_t kMaxValues = 128 << 20;
    static constexpr float kFullScale = 32767;

    /// Throws for a shape that no sound may have.
    static Samples Silence(std::int64_t frames, int channels, int rate);

    /// Clips to the range from -1 to 1, and rounds.
    static std::int16_t FromFloat(float value);
    /// Clips to the range from -1 to 1, and truncates toward zero, as recordings are written.
    static std::int16_t FromFloatTowardZero(float value);

    /// From a WAV, Ogg or MP3 file, on any thread. Throws for a damaged one.
    static Samples Decode(std::string_view file, std::int16_t (*convert)(float) = FromFloat);

    int FrameCount() const { return static_cast<int>(values.size()) / channels; }
    double Seconds() const { return static_cast<double>(FrameCount()) / rate; }

    std::vector<std::int16_t> values;
    int channels = 1;
    int rate = 44'100;
};

}  // namespace engine
