#include "engine/particles/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/ParticleMaterials.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace engine {

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    using T = TrailRenderer;
    type.StoredField<&T::time>("time")
        .StoredField<&T::minVertexDistance>("minVertexDistance")
        .StoredField<&T::emitting>("emitting")
        .StoredField<&T::startWidth>("startWidth")
        .StoredField<&T::endWidth>("endWidth")
        .StoredField<&T::startColor>("startColor")
        .StoredField<&T::endColor>("endColor")
        .Property<&T::GetPositionCount>("positionCount")
        .Method<&T::Clear>("Clear");
}

void TrailRenderer::Clear() {
    m_Points.clear();
    m_Ribbon.Clear();
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    Clear();
    m_Points.reserve(kMaxPoints);
    m_Strip.reserve(kMaxPoints + 1);
}

void TrailRenderer::OnLateFrame() {
    const double now = Time::Now();
    const double lifetime = std::isfinite(time) ? std::max(time, 0.0f) : 0.0;
    std::erase_if(m_Points, [&](const Point& point) { return now - point.birth >= lifetime; });
    const Vector3 here = GetTransform().GetPosition();
    const float spacing = std::isfinite(minVertexDistance) ? std::max(minVertexDistance, 0.0f) : 0;
    if (emitting && here.IsFinite() &&
        (m_Points.empty() || Vector3::Distance(m_Points.back().position, here) >= spacing)) {
        if (m_Points.size() == kMaxPoints) m_Points.erase(m_Points.begin());
        m_Points.push_back({here, now});
    }
    m_Strip.clear();
    if (emitting && !m_Points.empty() && !Same(m_Points.back().position, here))
        m_Strip.push_back(here);
    for (auto point = m_Points.rbegin(); point != m_Points.rend(); ++point) {
        m_Strip.push_back(point->position);
    }
    m_Ribbon.Build(
        m_Strip, false, [&](float t) { return LerpUnclamped(startWidth, endWidth, t); },
        [&](float t) { return MixColors(startColor, endColor, t); });
}

Bounds TrailRenderer::GetLocalBounds() const {
    return m_Ribbon.GetBounds().Transformed(GetTransform().GetWorldToLocal());
}

void TrailRenderer::AddItems(DrawList& list, DrawItem item) const {
    m_Ribbon.AddTo(list, item, GetSharedMaterial().Get());
}

Ref<Material> TrailRenderer::GetDefaultMaterial() const {
    return ParticleMaterials::Line();
}

}  // namespace engine
