#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Vertex.h"

namespace engine {

/// The mesh of a graphic, as the graphic builds it and its mesh effects rewrite it.
class VertexBuilder {
public:
    void Clear();

    int GetVertexCount() const { return static_cast<int>(m_Vertices.size()); }
    /// Valid until something is added.
    std::span<Vertex> GetVertices() { return m_Vertices; }
    std::span<const Vertex> GetVertices() const { return m_Vertices; }
    /// Three for each triangle.
    std::span<const uint32_t> GetIndices() const { return m_Indices; }

    void AddVertex(const Vertex& vertex) { m_Vertices.push_back(vertex); }
    /// Throws unless all three vertices have been added.
    void AddTriangle(int a, int b, int c);
    /// Four vertices and the triangles 0 1 2 and 2 3 0.
    void AddQuad(const std::array<Vertex, 4>& corners);
    /// A quad whose corners run bottom-left, top-left, top-right, bottom-right.
    void AddRect(const Rect& rect, const Rect& uv, Color32 color);

    /// Every triangle with three vertices of its own, so six for each quad.
    std::vector<Vertex> GetTriangleStream() const;
    void AddTriangleStream(std::span<const Vertex> stream);

    /// Makes the mesh `times` copies of itself, one after the other.
    void Repeat(int times);

private:
    std::vector<Vertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
};

}  // namespace engine
