#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine {

/// Random numbers for play, never for secrets. Each thread has a sequence of its own.
class Random {
public:
    /// Makes this thread's sequence repeatable.
    static void Seed(std::uint32_t seed);

    /// From 0 to 1.
    static float Value();
    static float Range(float min, float max);
    /// `max` is never drawn, unless it equals `min`. The ends may come in either order.
    static int Range(int min, int max);

    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
};

}  // namespace engine
