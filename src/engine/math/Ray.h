#pragma once

#include <optional>

#include "engine/math/Vector3.h"

namespace engine {

/// A half line. The constructor normalises the direction.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    /// How far along the ray it meets a plane, from either side; nothing if it never does.
    constexpr std::optional<float> DistanceToPlane(Vector3 pointOnPlane, Vector3 normal) const {
        const float approach = Vector3::Dot(direction, normal);
        if (approach == 0) return std::nullopt;
        const float distance = Vector3::Dot(pointOnPlane - origin, normal) / approach;
        return distance >= 0 ? std::optional(distance) : std::nullopt;
    }
};

}  // namespace engine
