#pragma once

#include <algorithm>

#include "engine/math/Vector2.h"

namespace engine {

/// An upright rectangle; x and y are its lowest corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 min, Vector2 size) : x(min.x), y(min.y), width(size.x), height(size.y) {}

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min, max - min}; }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }
    /// The point that is (0, 0) at the lowest corner and (1, 1) at the highest.
    constexpr Vector2 PointAt(Vector2 fraction) const {
        return Min() + Vector2::Scale(Size(), fraction);
    }

    /// Also true for a NaN size.
    constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }
    /// The low edges belong to the rectangle, the high ones do not.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }
    /// Touching is not overlapping.
    constexpr bool Overlaps(const Rect& other) const {
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }
    /// Empty when they do not overlap.
    constexpr Rect Intersection(const Rect& other) const {
        const Vector2 min(std::max(x, other.x), std::max(y, other.y));
        const Vector2 max(std::min(XMax(), other.XMax()), std::min(YMax(), other.YMax()));
        return {min, {std::max(max.x - min.x, 0.0f), std::max(max.y - min.y, 0.0f)}};
    }
    /// The smallest rectangle around both.
    constexpr Rect Union(const Rect& other) const {
        return FromMinMax({std::min(x, other.x), std::min(y, other.y)},
                          {std::max(XMax(), other.XMax()), std::max(YMax(), other.YMax())});
    }

    constexpr bool operator==(const Rect&) const = default;
};

constexpr bool Same(const Rect& a, const Rect& b) {
    return a == b;
}

}  // namespace engine
