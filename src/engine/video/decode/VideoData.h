#pragma once

#include <memory>
#include <string>

#include "engine/render/picture/Picture.h"
#include "engine/sound/Samples.h"

namespace engine {

/// Where a video comes from: a file's bytes, or else a local path or an http or https address.
struct VideoOrigin {
    std::shared_ptr<const std::string> bytes;
    std::string address;
};

/// What a video says about itself.
struct VideoInfo {
    int width = 0;
    int height = 0;
    double length = 0;  ///< In seconds; 0 when it does not say.
    bool hasSound = false;
};

/// A picture or a piece of sound, and the seconds of the video that it covers.
template <class Content>
struct Timed {
    Content content;
    double start = 0;
    double end = 0;
};

}  // namespace engine
