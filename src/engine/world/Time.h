#pragma once

#include <cstdint>

#include "engine/script/Describable.h"

namespace engine {

/// The clocks, in seconds since the first frame. Game time is scaled and stands still during a
/// frame; only `RealNow`, `UnixNow` and `FrameCount` may be read from other threads.
class Time {
public:
    /// Absorbs the rounding of summed frame times, so that 30 steps of 1/30 s reach one second.
    static constexpr double kTolerance = 1e-5;

    static void Describe(TypeBuilder<Time>& type);

    static double Now();
    /// The scaled time of the latest fixed step, which fixed steps measure by.
    static double FixedNow();
    static double UnscaledNow();
    static double RealNow();
    /// Seconds since 1970.
    static double UnixNow();

    static float Delta();
    static float UnscaledDelta();
    static float SmoothDelta();
    static int FrameCount();

    static float GetScale();
    static void SetScale(float scale);
    static float GetFixedDelta();
    static void SetFixedDelta(float seconds);

    /// From now on the real clock and the date move only as frames are stepped.
    static void UseSteppedClock();
    static void SetUnixNow(double seconds);

private:
    friend class World;

    static void BeginFrame(float elapsed);
    /// Whether a fixed step is due; if so it counts as taken.
    static bool TakeFixedStep();
};

}  // namespace engine
