#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

struct ShakeOptions {
    /// The farthest offset along each axis.
    Vector2 strength;
    /// Swings per second.
    int vibrato = 10;
    /// How many degrees a swing may stray from straight back.
    float randomness = 90;
    bool fadeOut = true;
};

/// A random zigzag that starts and ends at no offset.
class Shake {
public:
    Shake(const ShakeOptions& options, float duration);

    Vector2 GetOffset(float progress) const;

private:
    std::vector<Vector2> m_Corners;
};

}  // namespace engine
