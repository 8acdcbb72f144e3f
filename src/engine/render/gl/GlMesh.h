#pragma once

#include <span>

#include "engine/math/Vector4.h"
#include "engine/render/Vertex.h"
#include "engine/render/gl/GlHandle.h"

namespace engine {

/// A mesh in graphics memory.
class GlMesh {
public:
    explicit operator bool() const { return static_cast<bool>(m_Array); }

    /// What only some meshes have: each is empty or as long as the vertices.
    struct Extras {
        std::span<const Vector3> normals;
        std::span<const Vector4> tangents;
        std::span<const BoneWeight> bones;
    };

    void Upload(std::span<const Vertex> vertices, const Extras& extras,
                std::span<const std::uint32_t> indices);
    void UpdateVertices(std::size_t first, std::span<const Vertex> vertices);
    void UpdateIndices(std::size_t first, std::span<const std::uint32_t> indices);
    /// Triangles, or with `isLines` segments of two indices each.
    void Draw(IndexRange range, bool isLines = false) const;

private:
    void Create();

    GlHandle m_Array;
    GlHandle m_Vertices;
    GlHandle m_Normals;
    GlHandle m_Tangents;
    GlHandle m_Bones;
    GlHandle m_Indices;
};

}  // namespace engine
