#pragma once

#include "engine/script/Describable.h"

namespace xgame {

/// The glow that a showcase or a story asks of a high-quality bloom. A record of zeros until set.
struct BloomParameter {
    static void Describe(engine::TypeBuilder<BloomParameter>& type);

    float bloomIntensity = 0;
    float bloomThreshold = 0;
    int bloomBlurIterations = 0;
    float sepBlurSpread = 0;
};

}  // namespace xgame
