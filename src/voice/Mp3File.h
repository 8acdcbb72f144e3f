#pragma once

#include <string>

#include "engine/sound/Samples.h"

namespace xgame {

/// Encodes MP3 files, with LAME.
struct Mp3File {
    /// A preset from 8 to 320 is an average bit rate in kbit/s. Throws on failure.
    static std::string Write(const engine::Samples& sound, int preset);
};

}  // namespace xgame
