#pragma once

#include <span>

#include "engine/math/Vector3.h"

namespace engine {

/// A collider's shape in its node's space, before the node's scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };

    Kind kind = Kind::Box;
    Vector3 center;
    /// A box's whole size.
    Vector3 size = Vector3::One();
    float radius = 0.5f;
    /// A capsule's, ends included.
    float height = 2;
    /// A capsule's axis: 0 for x, 1 for y, 2 for z.
    int direction = 1;
    std::span<const Vector3> vertices;
    std::span<const int> triangles;
};

}  // namespace engine
