#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Matrix4;

/// An axis-aligned box.
struct Bounds {
    Vector3 center;
    /// Half the size.
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size / 2) {}

    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) {
        return {(min + max) / 2, max - min};
    }

    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr Vector3 Size() const { return extents * 2; }

    /// The faces belong to the box.
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// The smallest box around this one after an affine transformation.
    Bounds Transformed(const Matrix4& matrix) const;

    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
