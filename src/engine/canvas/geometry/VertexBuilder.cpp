/*
 * Collects vertices and triangle indices, and converts between that shared form and a flat stream
 * with three vertices per triangle. Adding always appends, so to replace a mesh with a rewritten
 * stream, take the stream, call `Clear`, then add it back.
 */
#include "engine/canvas/geometry/VertexBuilder.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void VertexBuilder::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
}

void VertexBuilder::AddTriangle(int a, int b, int c) {
    if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= GetVertexCount()) {
        throw std::out_of_range("A triangle names a vertex that its mesh does not have");
    }
    for (const int index : {a, b, c}) m_Indices.push_back(index);
}

void VertexBuilder::AddQuad(const std::array<Vertex, 4>& corners) {
    // Read before the insertion: with four vertices present, the new indices are 4 5 6 6 7 4.
    const uint32_t first = GetVertexCount();
    m_Vertices.insert(m_Vertices.end(), corners.begin(), corners.end());
    m_Indices.insert(m_Indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void VertexBuilder::AddRect(const Rect& rect, const Rect& uv, Color32 color) {
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    const Vector2 uvMin = uv.Min();
    const Vector2 uvMax = uv.Max();
    AddQuad({{{{min.x, min.y, 0}, color, uvMin},
              {{min.x, max.y, 0}, color, {uvMin.x, uvMax.y}},
              {{max.x, max.y, 0}, color, uvMax},
              {{max.x, min.y, 0}, color, {uvMax.x, uvMin.y}}}});
}

std::vector<Vertex> VertexBuilder::GetTriangleStream() const {
    std::vector<Vertex> stream;
    stream.reserve(m_Indices.size());
    for (const uint32_t index : m_Indices) stream.push_back(m_Vertices[index]);
    return stream;
}

// Leftover vertices that make no whole triangle are dropped, so 8 become 6. The stream must not
// view this mesh's own vertices, as they may move while the list grows.
void VertexBuilder::AddTriangleStream(std::span<const Vertex> stream) {
    for (const Vertex& vertex : stream.first(stream.size() - stream.size() % 3)) {
        m_Indices.push_back(GetVertexCount());
        m_Vertices.push_back(vertex);
    }
}

void VertexBuilder::Repeat(int times) {
    // Both sizes are taken up front so that each copy repeats just the original. A quad repeated
    // three times has 12 vertices, and its second copy starts at index 4. Below two, `times`
    // changes nothing.
    const uint32_t vertexCount = GetVertexCount();
    const size_t indexCount = m_Indices.size();
    for (int copy = 1; copy < times; ++copy) {
        for (size_t i = 0; i < vertexCount; ++i) m_Vertices.push_back(m_Vertices[i]);
        for (size_t i = 0; i < indexCount; ++i)
            m_Indices.push_back(m_Indices[i] + copy * vertexCount);
    }
}

}  // namespace engine
