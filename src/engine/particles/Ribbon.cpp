#include "engine/particles/Ribbon.h"

#include "engine/render/Material.h"
#include "engine/render/frame/DrawList.h"
#include "engine/render/shader/RenderState.h"

namespace engine {

Ribbon::Ribbon() : m_Mesh(MakeAsset<Mesh>()) {}

void Ribbon::Build(std::span<const Vector3> points, bool isLoop, FunctionRef<float(float)> width,
                   FunctionRef<Color(float)> color) {
    m_Points.clear();
    for (const Vector3 point : points) {
        if (point.IsFinite()) m_Points.push_back(point);
    }
    if (isLoop && m_Points.size() > 2) m_Points.push_back(m_Points.front());
    const std::size_t count = m_Points.size();
    m_IndexCount = 0;
    if (count < 2) return;

    m_Distances.assign(count, 0);
    for (std::size_t i = 1; i < count; ++i) {
        m_Distances[i] = m_Distances[i - 1] + Vector3::Distance(m_Points[i - 1], m_Points[i]);
    }
    const float total = m_Distances.back();
    m_Vertices.resize(count * 2);
    m_Normals.resize(count * 2);
    // The quads' indices depend only on their place, so what the buffer already holds stands.
    const std::size_t quadsHeld = m_Indices.size() / 6;
    m_Indices.resize((count - 1) * 6);
    Vector3 min = m_Points.front();
    Vector3 max = min;
    for (std::size_t i = 0; i < count; ++i) {
        const float along = total > 0 ? m_Distances[i] / total
                                      : static_cast<float>(i) / static_cast<float>(count - 1);
        const Vector3 before = m_Points[i > 0 ? i - 1 : i];
        const Vector3 after = m_Points[i + 1 < count ? i + 1 : i];
        const Vector3 tangent = (after - before).Normalized();
        const float half = std::max(width(along), 0.0f) / 2;
        const Color32 shade(color(along));
        for (int side = 0; side < 2; ++side) {
            m_Vertices[i * 2 + side] = {.position = m_Points[i],
                                        .color = shade,
                                        .uv = {along, static_cast<float>(side)},
                                        .uv2 = {side == 0 ? -half : half, 0}};
            m_Normals[i * 2 + side] = tangent;
        }
        const Vector3 reach(half, half, half);
        min = Vector3::Min(min, m_Points[i] - reach);
        max = Vector3::Max(max, m_Points[i] + reach);
    }
    for (auto i = static_cast<std::uint32_t>(quadsHeld); i + 1 < count; ++i) {
        const std::uint32_t v = i * 2;
        const std::uint32_t quad[] = {v, v + 1, v + 3, v + 3, v + 2, v};
        std::copy(std::begin(quad), std::end(quad), m_Indices.begin() + i * 6);
    }
    m_IndexCount = static_cast<std::uint32_t>(m_Indices.size());
    // Swapped rather than copied: the buffers come back as the mesh held them, a build ago.
    m_Mesh->SwapGeometry(m_Vertices, m_Indices, m_Normals);
    m_Bounds = Bounds::FromMinMax(min, max);
}

void Ribbon::AddTo(DrawList& list, DrawItem item, const Material* material) const {
    if (m_IndexCount == 0) return;
    item.mesh = m_Mesh.Get();
    item.range = {0, m_IndexCount};
    item.matrix = Matrix4::Identity();
    item.material = material;
    item.queue = material ? material->GetRenderQueue() : RenderQueue::kTransparent;
    list.Add(item);
}

}  // namespace engine
