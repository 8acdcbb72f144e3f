/*
 * Turns a row of world points into a mesh of two vertices a point, and adds that mesh to a draw
 * list. `Build` tries the points where they lie and copies them only when a loop must be closed or
 * a bad point dropped; `Shape` then fills the buffers. The index count tells whether there is a
 * strip: `AddTo` draws nothing while it is zero.
 */
#include "engine/particles/Ribbon.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/frame/DrawList.h"
#include "engine/render/shader/RenderState.h"

namespace engine {

Ribbon::Ribbon() : m_Mesh(MakeAsset<Mesh>()) {}

void Ribbon::Build(std::span<const Vector3> points, bool isLoop, Start start, const Ends& ends) {
    const bool isClosed = isLoop && points.size() > 2;
    if (!isClosed && Shape(points, start, ends)) return;
    m_Points.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The copy is made in the strip's own order, which is why `Shape` is then told
        // `Start::First` whatever `start` was.
        const Vector3 point = points[start == Start::First ? i : points.size() - 1 - i];
        if (point.IsFinite()) m_Points.push_back(point);
    }
    // Counted again after the filter: three points of which one is not finite leave two, and the
    // strip stays open.
    if (isLoop && m_Points.size() > 2) m_Points.push_back(m_Points.front());
    Shape(m_Points, Start::First, ends);
}

bool Ribbon::Shape(std::span<const Vector3> points, Start start, const Ends& ends) {
    const std::size_t count = points.size();
    const auto at = [&](std::size_t i) {
        return points[start == Start::First ? i : count - 1 - i];
    };
    // Tested before anything is changed, so that a refusal leaves the strip whole.
    if (!std::ranges::all_of(points, [](Vector3 point) { return point.IsFinite(); })) return false;
    m_IndexCount = 0;
    if (count < 2) return true;

    m_Mesh->SwapGeometry(m_Vertices, m_Indices, m_Normals);
    m_Vertices.resize(count * 2);
    m_Normals.resize(count * 2);
    // The quads' indices depend only on their place, so what the buffer already holds stands.
    const std::size_t quadsHeld = m_Indices.size() / 6;
    m_Indices.resize((count - 1) * 6);
    // Each point's distance along the strip waits in its first vertex until the whole is known.
    float distance = 0;
    m_Vertices[0].uv.x = 0;
    for (std::size_t i = 1; i < count; ++i) {
        distance += Vector3::Distance(at(i - 1), at(i));
        m_Vertices[i * 2].uv.x = distance;
    }
    const float total = distance;
    Vector3 min = at(0);
    Vector3 max = min;
    for (std::size_t i = 0; i < count; ++i) {
        // Distances 0, 1 and 4 give 0, 0.25 and 1. When all points coincide the total is 0, and
        // their places in the row serve instead. The distance must be read before this point's
        // vertices are overwritten below.
        const float along = total > 0 ? m_Vertices[i * 2].uv.x / total
                                      : static_cast<float>(i) / static_cast<float>(count - 1);
        const Vector3 here = at(i);
        const Vector3 before = at(i > 0 ? i - 1 : i);
        const Vector3 after = at(i + 1 < count ? i + 1 : i);
        const Vector3 tangent = (after - before).Normalized();
        const float half = std::max(LerpUnclamped(ends.startWidth, ends.endWidth, along), 0.0f) / 2;
        const Color32 shade(MixColors(ends.startColor, ends.endColor, along));
        // Both vertices lie on the point itself; only the sign of the half width in `uv2` tells
        // them apart, and the normal slot carries the strip's direction.
        for (int side = 0; side < 2; ++side) {
            m_Vertices[i * 2 + side] = {.position = here,
                                        .color = shade,
                                        .uv = {along, static_cast<float>(side)},
                                        .uv2 = {side == 0 ? -half : half, 0}};
            m_Normals[i * 2 + side] = tangent;
        }
        // The strip may turn any way about its line, so the bounds grow by the half width on every
        // axis.
        const Vector3 reach(half, half, half);
        min = Vector3::Min(min, here - reach);
        max = Vector3::Max(max, here + reach);
    }
    // With 3 quads held and 6 points, only quads 3 and 4 are written; a shorter strip writes none.
    for (auto i = static_cast<std::uint32_t>(quadsHeld); i + 1 < count; ++i) {
        const std::uint32_t v = i * 2;
        const std::uint32_t quad[] = {v, v + 1, v + 3, v + 3, v + 2, v};
        std::copy(std::begin(quad), std::end(quad), m_Indices.begin() + i * 6);
    }
    // Taken before the swap, after which `m_Indices` no longer holds this build's indices.
    m_IndexCount = static_cast<std::uint32_t>(m_Indices.size());
    m_Mesh->SwapGeometry(m_Vertices, m_Indices, m_Normals);
    m_Bounds = Bounds::FromMinMax(min, max);
    return true;
}

void Ribbon::AddTo(DrawList& list, DrawItem item, const Material* material) const {
    if (m_IndexCount == 0) return;
    item.mesh = m_Mesh.Get();
    item.range = {0, m_IndexCount};
    // The points are in world space already, so the node's matrix must not move them again.
    item.matrix = Matrix4::Identity();
    item.material = material;
    item.queue = material ? material->GetRenderQueue() : RenderQueue::kTransparent;
    list.Add(item);
}

}  // namespace engine
