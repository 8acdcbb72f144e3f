/*
 * Keeps geometry in main memory and brings the GL copy up to date only when the mesh is drawn.
 * Setters validate, replace the data and mark what changed: new geometry, normals, tangents or
 * bone weights ask for a full upload, while edits in place only widen a dirty range. `Draw`
 * consumes those marks, which is why they are mutable. Whatever sets new geometry ends in
 * `Reshaped`, so data that belonged to the old vertices does not outlive them.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/script/TypeBuilder.h"

namespace engine {

void Mesh::Describe(TypeBuilder<Mesh>& type) {
    type.Constructor<>()
        .Function<&Mesh::MakeGrid>("MakeGrid(area, uv, columns, rows)", Rect(0, 0, 1, 1), 1, 1)
        .Method<&Mesh::SetTriangles>("SetTriangles(positions, indices)")
        .Method<&Mesh::SetUvs>("SetUvs(uvs)")
        .Method<&Mesh::SetSecondUvs>("SetSecondUvs(uvs)")
        .Method<&Mesh::SetColors>("SetColors(colors)")
        .Method<&Mesh::SetNormals>("SetNormals(normals)")
        .Method<&Mesh::SetTangents>("SetTangents(tangents)")
        .Property<&Mesh::GetBindPoses, &Mesh::SetBindPoses>("bindposes")
        .Property<&Mesh::GetBonesUsed>("bonesUsed")
        .Method<&Mesh::SetSubMeshes>("SetSubMeshes(indexCounts)")
        .Method<&Mesh::Clear>("Clear")
        .Property<&Mesh::GetVertexCount>("vertexCount")
        .Property<&Mesh::GetBounds>("bounds");
}

Ref<Mesh> Mesh::MakeGrid(Rect area, Rect uv, int columns, int rows) {
    if (std::min(columns, rows) < 1 || std::max(columns, rows) > kMaxGridSide) {
        throw std::invalid_argument(Format("a grid has 1 to {0} columns and rows", kMaxGridSide));
    }
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Vertices run up each column in turn, so a column holds `rows + 1` of them and the right-hand
    // neighbour lies that many further on. With 2 columns and 1 row, the first cell has `here` 0
    // and `right` 2, and its triangles are 0, 1, 3 and 3, 2, 0.
    for (int x = 0; x <= columns; ++x) {
        for (int y = 0; y <= rows; ++y) {
            const Vector2 at(static_cast<float>(x) / static_cast<float>(columns),
                             static_cast<float>(y) / static_cast<float>(rows));
            const auto here = static_cast<std::uint32_t>(vertices.size());
            const std::uint32_t right = here + rows + 1;
            vertices.push_back(
                {.position = Vector3(area.PointAt(at)), .uv = uv.PointAt(at), .uv2 = at});
            // The last column and the top row only close the cells before them and start none.
            if (x == columns || y == rows) continue;
            indices.insert(indices.end(), {here, here + 1, right + 1, right + 1, right, here});
        }
    }
    const auto mesh = MakeAsset<Mesh>();
    mesh->SetGeometry(vertices, indices);
    return mesh;
}

void Mesh::SetGeometry(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    // Both checks come before the first assignment, so a throw leaves the old geometry whole.
    if (indices.size() % 3 != 0) throw std::invalid_argument("indices come three to a triangle");
    if (!indices.empty() && std::ranges::max(indices) >= vertices.size()) {
        throw std::out_of_range(Format("an index is not one of the {0} vertices", vertices.size()));
    }
    m_Vertices.assign(vertices.begin(), vertices.end());
    m_Indices.assign(indices.begin(), indices.end());
    // `Reshaped` leaves normals alone because `SwapGeometry` has just put new ones in, so they are
    // dropped here.
    m_Normals.clear();
    Reshaped();
}

// Must run after the new indices are in place, since the single sub-mesh takes its length from
// them.
void Mesh::Reshaped() {
    m_Tangents.clear();
    m_BoneWeights.clear();
    m_BonesUsed = 0;
    m_SubMeshes.assign(1, GetWholeRange());
    m_Bounds.reset();
    m_IsReshaped = true;
    m_IsLines = false;
}

// The sizes are checked but the index values are not, as that would mean reading them all. The
// caller's three buffers come back with the old contents and capacity, ready to be cleared and
// refilled.
void Mesh::SwapGeometry(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices,
                        std::vector<Vector3>& normals) {
    if (normals.size() != vertices.size())
        throw std::invalid_argument("one normal for each vertex");
    if (indices.size() % 3 != 0) throw std::invalid_argument("indices come three to a triangle");
    m_Vertices.swap(vertices);
    m_Indices.swap(indices);
    m_Normals.swap(normals);
    Reshaped();
}

void Mesh::SetLines(std::span<const Vertex> vertices) {
    // With no indices this passes the checks for triangles, which line indices need not meet.
    SetGeometry(vertices, {});
    // Refilled in place, so that lines redrawn each frame allocate nothing.
    m_Indices.resize(vertices.size() - vertices.size() % 2);
    // Indices simply count up, and an odd vertex at the end is left out: 5 vertices give 0, 1, 2,
    // 3.
    std::iota(m_Indices.begin(), m_Indices.end(), 0u);
    // `SetGeometry` saw no indices and left an empty sub-mesh and the line flag off, so both are
    // set again once the indices exist.
    m_SubMeshes.assign(1, GetWholeRange());
    m_IsLines = true;
}

void Mesh::SetTriangles(const std::vector<Vector3>& positions, const std::vector<int>& indices) {
    std::vector<Vertex> vertices;
    vertices.reserve(positions.size());
    for (const Vector3 position : positions) vertices.push_back({position});
    // A negative index turns into a huge unsigned one, which the range check in `SetGeometry`
    // refuses.
    SetGeometry(vertices, std::vector<std::uint32_t>(indices.begin(), indices.end()));
}

std::span<Vertex> Mesh::EditVertices(std::size_t first, std::size_t count) {
    // Subtracting after the first test avoids the overflow that `first + count` could have.
    if (first > m_Vertices.size() || count > m_Vertices.size() - first) {
        throw std::out_of_range("the vertices to edit go beyond the mesh");
    }
    // The range is marked before the caller writes. Finish writing before the next `Draw` or
    // `GetBounds`, because later writes through the same span are not noticed, and drop the span
    // when the geometry is replaced.
    m_DirtyVertices.Add(first, count);
    m_Bounds.reset();
    return std::span(m_Vertices).subspan(first, count);
}

std::span<std::uint32_t> Mesh::EditIndices(std::size_t first, std::size_t count) {
    if (first > m_Indices.size() || count > m_Indices.size() - first) {
        throw std::out_of_range("the indices to edit go beyond the mesh");
    }
    m_DirtyIndices.Add(first, count);
    return std::span(m_Indices).subspan(first, count);
}

template <class Value, class Field>
void Mesh::SetEach(const std::vector<Value>& values, Field Vertex::* field) {
    // Checked first so that the iterator below cannot run past the values.
    CheckCount(values.size());
    auto value = values.begin();
    for (Vertex& vertex : EditVertices(0, values.size())) vertex.*field = Field(*value++);
}

void Mesh::SetUvs(const std::vector<Vector2>& uvs) {
    SetEach(uvs, &Vertex::uv);
}

void Mesh::SetSecondUvs(const std::vector<Vector2>& uvs) {
    SetEach(uvs, &Vertex::uv2);
}

void Mesh::SetColors(const std::vector<Color>& colors) {
    SetEach(colors, &Vertex::color);
}

void Mesh::SetNormals(const std::vector<Vector3>& normals) {
    CheckCount(normals.size());
    m_Normals = normals;
    // Normals, tangents and bone weights reach GL only through the full upload; the partial
    // updates cover vertices and indices.
    m_IsReshaped = true;
}

void Mesh::SetTangents(const std::vector<Vector4>& tangents) {
    CheckCount(tangents.size());
    m_Tangents = tangents;
    m_IsReshaped = true;
}

void Mesh::SetBoneWeights(std::span<const BoneWeight> weights) {
    CheckCount(weights.size());
    m_BoneWeights.assign(weights.begin(), weights.end());
    m_BonesUsed = 0;
    for (const BoneWeight& weight : m_BoneWeights) {
        for (std::size_t i = 0; i < weight.bones.size(); ++i) {
            // A bone with zero weight does not count: bones 3 and 7 with weights 1 and 0 need 4
            // matrices, not 8.
            if (weight.weights[i] != 0) m_BonesUsed = std::max(m_BonesUsed, weight.bones[i] + 1);
        }
    }
    m_IsReshaped = true;
}

void Mesh::SetSubMeshes(const std::vector<int>& indexCounts) {
    std::vector<IndexRange> ranges;
    std::uint32_t first = 0;
    for (const std::uint32_t count : indexCounts) {
        // `first` never passes the end, so the subtraction cannot wrap, and a negative count
        // becomes a huge one and is refused. With 12 indices, counts of 6 and 3 give runs at 0 and
        // 6, and the last triangle belongs to no sub-mesh.
        if (count % 3 != 0 || count > m_Indices.size() - first) {
            throw std::invalid_argument("a sub-mesh is whole triangles within the mesh");
        }
        ranges.push_back({first, count});
        first += count;
    }
    // Assigned only once every count has passed, so a throw keeps the former sub-meshes.
    m_SubMeshes = std::move(ranges);
}

Bounds Mesh::GetBounds() const {
    // Computed on demand and kept until vertices change. A mesh without vertices gets an empty box
    // at the origin.
    if (!m_Bounds) {
        Vector3 min = m_Vertices.empty() ? Vector3() : m_Vertices.front().position;
        Vector3 max = min;
        for (const Vertex& vertex : m_Vertices) {
            min = Vector3::Min(min, vertex.position);
            max = Vector3::Max(max, vertex.position);
        }
        m_Bounds = Bounds::FromMinMax(min, max);
    }
    return *m_Bounds;
}

void Mesh::Draw(IndexRange range) const {
    // Leaves before the marks are taken, so pending changes wait for a draw that goes through.
    if (std::size_t{range.first} + range.count > m_Indices.size()) return;
    const DirtyRange dirty = std::exchange(m_DirtyVertices, {});
    const DirtyRange dirtyIndices = std::exchange(m_DirtyIndices, {});
    // The exchange stands first so that the flag is cleared even when there is no GL copy yet. The
    // full upload covers the dirty ranges too, which were emptied above.
    if (std::exchange(m_IsReshaped, false) || !m_Uploaded) {
        m_Uploaded.Upload(m_Vertices, {m_Normals, m_Tangents, m_BoneWeights}, m_Indices);
        return m_Uploaded.Draw(range, m_IsLines);
    }
    if (!dirty.IsEmpty()) {
        m_Uploaded.UpdateVertices(dirty.begin, GetVertices().subspan(dirty.begin, dirty.Size()));
    }
    if (!dirtyIndices.IsEmpty()) {
        m_Uploaded.UpdateIndices(dirtyIndices.begin,
                                 GetIndices().subspan(dirtyIndices.begin, dirtyIndices.Size()));
    }
    m_Uploaded.Draw(range, m_IsLines);
}

void Mesh::CheckCount(std::size_t count) const {
    if (count == m_Vertices.size()) return;
    throw std::invalid_argument(Format("{0} values for {1} vertices", count, m_Vertices.size()));
}

}  // namespace engine
