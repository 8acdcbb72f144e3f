#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

/// What every mesh has for each corner. Normals, which only some have, are kept beside these.
struct Vertex {
    Vector3 position;
    Color32 color = Color32::White();
    Vector2 uv;
    Vector2 uv2;
};

/// A run of a mesh's indices, three to a triangle.
struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

}  // namespace engine
