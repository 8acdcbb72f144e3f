#pragma once

#include <cstdint>

#include "engine/world/Time.h"

namespace xgame {

/// The time since it was made, on the real clock, which setting the date does not move.
class Stopwatch {
public:
    void Restart() { m_Start = engine::Time::RealNow(); }

    int64_t WholeMilliseconds() const {
        const double seconds = engine::Time::RealNow() - m_Start + engine::Time::kTolerance;
        return static_cast<int64_t>(seconds * kMillisecondsPerSecond);
    }
    int64_t WholeSeconds() const { return WholeMilliseconds() / kMillisecondsPerSecond; }

private:
    static constexpr int kMillisecondsPerSecond = 1000;

    double m_Start = engine::Time::RealNow();
};

}  // namespace xgame
