#pragma once

#include <string>
#include <string_view>

#include "engine/sound/Samples.h"

namespace xgame {

/// Plain WAV files: a "fmt " chunk and then a "data" chunk of PCM samples.
struct WavFile {
    static constexpr int kHeaderSize = 44;

    /// With 16 bits a sample.
    static std::string Write(const engine::Samples& sound);
    /// Takes 8, 16, 24 or 32 bits a sample. Throws for a damaged file.
    static engine::Samples Read(std::string_view file);
};

}  // namespace xgame
