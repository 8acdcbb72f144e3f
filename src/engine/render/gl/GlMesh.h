#pragma once

#include <span>

#include "engine/render/Vertex.h"
#include "engine/render/gl/GlHandle.h"

namespace engine {

/// A mesh in graphics memory.
class GlMesh {
public:
    explicit operator bool() const { return static_cast<bool>(m_Array); }

    /// `normals` is empty or as long as `vertices`.
    void Upload(std::span<const Vertex> vertices, std::span<const Vector3> normals,
                std::span<const std::uint32_t> indices);
    void UpdateVertices(std::size_t first, std::span<const Vertex> vertices);
    void UpdateIndices(std::size_t first, std::span<const std::uint32_t> indices);
    void Draw(IndexRange range) const;

private:
    void Create();

    GlHandle m_Array;
    GlHandle m_Vertices;
    GlHandle m_Normals;
    GlHandle m_Indices;
};

}  // namespace engine
