#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

/// The triangles that a navigation mesh is baked from in place of a capsule or a sphere: a few
/// dozen faces with their corners on the round surface. They cut into it by less than a tenth of
/// the radius, which the walker's own radius covers.
struct CapsuleMesh {
    /// About the origin, along the axis `direction` (0, 1 or 2 for x, y or z); `height` is the
    /// whole length, caps included, and at least twice the radius.
    CapsuleMesh(float radius, float height, int direction);

    std::vector<Vector3> vertices;
    /// Clockwise when seen from outside.
    std::vector<int> triangles;
};

}  // namespace engine
