/*
 * Draws a fan by giving the renderer on the same node a generated mesh. On each frame the current
 * fields go to the creator, which returns its cached mesh if the shape is close enough to the one
 * last built, and otherwise destroys it and builds another. The creator owns the mesh, so
 * OnDestroy has to release it.
 */
#include "ui/widgets/gauges/SectorProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/math/Scalar.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {
namespace {

/// More would only eat memory: a fan of this many slices is already smooth at any size.
constexpr int kMaxSegments = 4096;

}  // namespace

void SectorProgressBar::Describe(engine::TypeBuilder<SectorProgressBar>& type) {
    type.StoredField<&SectorProgressBar::radius>("radius")
        .StoredField<&SectorProgressBar::startAngleDegree>("startAngleDegree")
        .StoredField<&SectorProgressBar::angleDegree>("angleDegree")
        .StoredField<&SectorProgressBar::segments>("segments")
        .StoredField<&SectorProgressBar::angleDegreePrecision>("angleDegreePrecision")
        .StoredField<&SectorProgressBar::radiusPrecision>("radiusPrecision")
        .Field<&SectorProgressBar::meshFilter>("meshFilter");
}

void SectorProgressBar::OnWake() {
    meshFilter = GetNode().GetComponent<engine::MeshRenderer>();
}

void SectorProgressBar::OnFrame() {
    const engine::Ref<engine::Mesh> mesh = m_Creator.CreateMesh(*this);
    if (meshFilter) meshFilter->mesh = mesh;
}

void SectorProgressBar::OnDestroy() {
    m_Creator.Release();
}

bool SectorProgressBar::SectorMeshCreator::IsCached(const SectorProgressBar& shape) const {
    const auto changed = [](float difference) {
        return engine::SaturateCast<int>(difference) != 0;
    };
    return m_CacheMesh && shape.segments == m_Segments &&
           !changed(shape.startAngleDegree - m_StartAngleDegree) &&
           !changed(static_cast<float>(shape.angleDegreePrecision) *
                    (shape.angleDegree - m_AngleDegree)) &&
           !changed(static_cast<float>(shape.radiusPrecision) * (shape.radius - m_Radius));
}

engine::Ref<engine::Mesh> SectorProgressBar::SectorMeshCreator::CreateMesh(
    const SectorProgressBar& shape) {
    if (IsCached(shape)) return m_CacheMesh;
    Release();
    m_Radius = shape.radius;
    m_StartAngleDegree = shape.startAngleDegree;
    m_AngleDegree = shape.angleDegree;
    m_Segments = shape.segments;
    m_CacheMesh = Build(m_Radius, m_StartAngleDegree, m_AngleDegree, m_Segments);
    return m_CacheMesh;
}

void SectorProgressBar::SectorMeshCreator::Release() {
    // The reference is cleared as the mesh is handed over, so a second Release does nothing.
    if (m_CacheMesh) engine::Destroy(std::exchange(m_CacheMesh, nullptr));
}

engine::Ref<engine::Mesh> SectorProgressBar::Build(float radius, float startAngleDegree,
                                                   float angleDegree, int segments) {
    // At least one slice, so the division below never meets zero; 0 or negative segments give a
    // single triangle.
    const int count = std::clamp(segments, 1, kMaxSegments);
    std::vector<engine::Vector3> positions{{0, 0, 0}};
    std::vector<engine::Vector2> uvs{{0.5f, 0.5f}};
    const float sweep = angleDegree * engine::kDegToRad;
    const float step = sweep / static_cast<float>(count);
    // From the far edge back to the start angle.
    float angle = startAngleDegree * engine::kDegToRad + sweep;
    // N slices need N + 1 rim points. With the defaults (45, 100, 10) the angle runs from 145 down
    // to 45 degrees in steps of 10, which makes 11 rim points, and 12 vertices with the centre.
    for (int i = 0; i <= count; ++i, angle -= step) {
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        positions.push_back({c * radius, 0, s * radius});
        // Maps the unit circle from [-1, 1] to [0, 1] without the radius, so the texture scales
        // with the fan.
        uvs.push_back({c * 0.5f + 0.5f, s * 0.5f + 0.5f});
    }
    std::vector<int> triangles;
    // Vertex 0 is the centre and the rim starts at 1. The last triangle of 10 is (0, 10, 11),
    // which ends on the last vertex.
    for (int j = 0; j < count; ++j) triangles.insert(triangles.end(), {0, j + 1, j + 2});
    auto mesh = engine::MakeAsset<engine::Mesh>();
    mesh->SetTriangles(positions, triangles);
    mesh->SetUvs(uvs);
    return mesh;
}

}  // namespace xgame
