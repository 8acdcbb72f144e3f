#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Rect.h"
#include "engine/render/gl/DirtyRange.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/script/Describable.h"

namespace engine {

/// Triangles, clockwise when seen from the front. Changes are uploaded when it is next drawn, and
/// refilling it with no more than it has held allocates nothing.
class Mesh : public Asset {
public:
    static constexpr int kMaxGridSide = 256;

    static void Describe(TypeBuilder<Mesh>& type);

    /// A flat rectangle that faces -z, cut into cells so that a shader can bend it.
    static Ref<Mesh> MakeGrid(Rect area, Rect uv, int columns = 1, int rows = 1);

    /// Replaces everything, leaving one sub-mesh and no normals. Throws, and changes nothing, when
    /// the indices are not whole triangles of these vertices.
    void SetGeometry(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    /// The same with a normal for each vertex, taking the buffers in place of its own and handing
    /// those back, so that geometry built anew each frame is neither copied nor read again: the
    /// indices must stay below the number of vertices, as with `EditIndices`. The buffers handed
    /// back hold what the mesh held before.
    void SwapGeometry(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices,
                      std::vector<Vector3>& normals);
    /// The same from bare positions.
    void SetTriangles(const std::vector<Vector3>& positions, const std::vector<int>& indices);
    void Clear() { SetGeometry({}, {}); }
    /// Replaces everything with line segments, one for each pair of vertices. Such a mesh draws
    /// lines until its geometry is set again.
    void SetLines(std::span<const Vertex> vertices);
    bool IsLines() const { return m_IsLines; }

    /// Vertices to change in place, of which only these are uploaded again. Throws beyond the end.
    std::span<Vertex> EditVertices(std::size_t first, std::size_t count);
    /// The same for indices, which must stay below the number of vertices.
    std::span<std::uint32_t> EditIndices(std::size_t first, std::size_t count);
    /// Each of these takes one value for every vertex.
    void SetUvs(const std::vector<Vector2>& uvs);
    void SetSecondUvs(const std::vector<Vector2>& uvs);
    void SetColors(const std::vector<Color>& colors);
    void SetNormals(const std::vector<Vector3>& normals);
    /// xyz along the first UV's u, w the side of the second axis (1 or -1).
    void SetTangents(const std::vector<Vector4>& tangents);
    /// For skinning: the bones that move each vertex, and for each bone the matrix from the mesh's
    /// space to that bone's as it stood when the mesh was bound.
    void SetBoneWeights(std::span<const BoneWeight> weights);
    void SetBindPoses(const std::vector<Matrix4>& bindPoses) { m_BindPoses = bindPoses; }
    /// Splits the indices into runs of these lengths, one for each of a renderer's materials.
    void SetSubMeshes(const std::vector<int>& indexCounts);

    std::span<const Vertex> GetVertices() const { return m_Vertices; }
    std::span<const std::uint32_t> GetIndices() const { return m_Indices; }
    std::span<const IndexRange> GetSubMeshes() const { return m_SubMeshes; }
    std::span<const Vector3> GetNormals() const { return m_Normals; }
    std::span<const Vector4> GetTangents() const { return m_Tangents; }
    std::span<const BoneWeight> GetBoneWeights() const { return m_BoneWeights; }
    const std::vector<Matrix4>& GetBindPoses() const { return m_BindPoses; }
    /// One more than the highest bone that a vertex names; 0 without bone weights.
    int GetBonesUsed() const { return m_BonesUsed; }
    int GetVertexCount() const { return static_cast<int>(m_Vertices.size()); }
    IndexRange GetWholeRange() const { return {0, static_cast<std::uint32_t>(m_Indices.size())}; }
    Bounds GetBounds() const;

    /// Needs the GL context. Draws nothing for a range beyond the end.
    void Draw(IndexRange range) const;

private:
    /// Clears what hangs on the vertices beside their normals, after new geometry.
    void Reshaped();
    template <class Value, class Field>
    void SetEach(const std::vector<Value>& values, Field Vertex::* field);
    void CheckCount(std::size_t count) const;

    std::vector<Vertex> m_Vertices;
    std::vector<Vector3> m_Normals;
    std::vector<Vector4> m_Tangents;
    std::vector<BoneWeight> m_BoneWeights;
    std::vector<Matrix4> m_BindPoses;
    int m_BonesUsed = 0;
    std::vector<std::uint32_t> m_Indices;
    std::vector<IndexRange> m_SubMeshes;
    mutable std::optional<Bounds> m_Bounds;
    bool m_IsLines = false;
    mutable bool m_IsReshaped = true;
    mutable DirtyRange m_DirtyVertices;
    mutable DirtyRange m_DirtyIndices;
    mutable GlMesh m_Uploaded;
};

}  // namespace engine
