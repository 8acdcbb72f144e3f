#pragma once

#include <array>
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

/// Up to four bones that move a vertex, heaviest first. The weights add up to 1.
struct BoneWeight {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// A run of a mesh's indices, three to a triangle.
struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

}  // namespace engine
