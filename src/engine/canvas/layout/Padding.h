#pragma once

#include "engine/script/Describable.h"

namespace engine {

/// The margins inside a rectangle.
struct Padding {
    static void Describe(TypeBuilder<Padding>& type);

    /// The left one on axis 0, the top one on axis 1.
    float Before(int axis) const { return axis == 0 ? left : top; }
    float Total(int axis) const { return axis == 0 ? left + right : top + bottom; }

    bool operator==(const Padding&) const = default;

    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

}  // namespace engine
