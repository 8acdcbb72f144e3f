#pragma once

#include "engine/script/Describable.h"

namespace xgame::XGame::Fight::Util {

/// The fight clock of the current frame, which motions, effects and delayed calls read.
///
/// It is the engine's time, or its unscaled time while the time scale is above 1. The fight driver
/// writes it at the start of its frame step; until its first one, and while it is locked, the
/// values stay as they were.
class FtTime {
public:
    static void Describe(engine::TypeBuilder<FtTime>& type);

    /// The engine's time, or its unscaled time while the time scale is above 1.
    static double ClockNow();
    /// The frame time that goes with `ClockNow`.
    static float ClockDelta();

    /// Seconds on the fight clock.
    static inline float s_Time = 0;
    /// Seconds since the last frame on the fight clock.
    static inline float s_DeltaTime = 0;
    /// The engine's frame count.
    static inline int s_FrameCount = 0;
};

}  // namespace xgame::XGame::Fight::Util
