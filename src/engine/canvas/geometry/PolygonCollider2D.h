#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/world/Component.h"

namespace engine {

/// A flat outline in its node's plane, which tells whether a point lies inside it.
class PolygonCollider2D : public Component {
public:
    static void Describe(TypeBuilder<PolygonCollider2D>& type);

    /// Corners in the node's space, in order round the outline; fewer than three hold nothing.
    std::vector<Vector2> points;
    Vector2 offset;

    /// Whether the world point, seen along the node's forward axis, falls inside the outline.
    bool OverlapPoint(Vector2 worldPoint) const;
};

}  // namespace engine
