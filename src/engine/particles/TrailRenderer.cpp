/*
 * Keeps a timed row of the places its node has been and rebuilds a ribbon through them each late
 * frame. A frame first lets expired points go, then records the node's place if it is far enough
 * from the last, and then builds the strip. Positions and birth times are parallel arrays that
 * share the index `m_First`, so they must grow and shrink together.
 */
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
    // `m_OldestBirth` may keep its old value, since it is read only while points are held.
    m_Positions.clear();
    m_Births.clear();
    m_First = 0;
    m_Ribbon.Clear();
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    Clear();
}

void TrailRenderer::OnLateFrame() {
    const double now = Time::Now();
    // A time that is negative or not finite counts as 0, and each point then goes in the next
    // frame.
    const double lifetime = std::isfinite(time) ? std::max(time, 0.0f) : 0.0;
    // The clock never runs back, so the points go in the order they came.
    if (m_First < m_Births.size() && now - m_OldestBirth >= lifetime) {
        // The test above has already shown that the first point is due, so the count starts past
        // it.
        std::size_t expired = m_First + 1;
        while (expired < m_Births.size() && now - m_Births[expired] >= lifetime) ++expired;
        Forget(expired - m_First);
    }
    const Vector3 here = GetTransform().GetPosition();
    const float spacing = std::isfinite(minVertexDistance) ? std::max(minVertexDistance, 0.0f) : 0;
    const bool isEmpty = m_First == m_Births.size();
    if (emitting && here.IsFinite() &&
        (isEmpty || Vector3::Distance(m_Positions.back(), here) >= spacing)) {
        if (GetPositionCount() == kMaxPoints) Forget(1);
        // `Forget` keeps the oldest time right while points remain; the first point of an empty
        // trail must set it here.
        if (m_First == m_Births.size()) m_OldestBirth = now;
        m_Positions.push_back(here);
        m_Births.push_back(now);
    }
    // Between kept points the node's own place is lent to the strip so that it reaches the node.
    // It is taken off again after the build, as it has no birth time.
    const bool isNodeApart =
        emitting && m_First < m_Births.size() && !Same(m_Positions.back(), here);
    if (isNodeApart) m_Positions.push_back(here);
    m_Ribbon.Build(std::span(m_Positions).subspan(m_First), false, Ribbon::Start::Last,
                   {startWidth, endWidth, startColor, endColor});
    if (isNodeApart) m_Positions.pop_back();
}

// `count` must not exceed the points held. With 10 entries, 4 gone only move `m_First`; at 5 the
// front is erased, so an erase never moves more points than it drops.
void TrailRenderer::Forget(std::size_t count) {
    m_First += count;
    if (m_First < m_Births.size()) m_OldestBirth = m_Births[m_First];
    if (m_First == 0 || m_First < m_Births.size() - m_First) return;
    const auto gone = static_cast<std::ptrdiff_t>(m_First);
    m_Positions.erase(m_Positions.begin(), m_Positions.begin() + gone);
    m_Births.erase(m_Births.begin(), m_Births.begin() + gone);
    m_First = 0;
}

Bounds TrailRenderer::GetLocalBounds() const {
    // The ribbon's bounds are in world space, and the renderer is asked for local ones.
    return m_Ribbon.GetBounds().Transformed(GetTransform().GetWorldToLocal());
}

void TrailRenderer::AddItems(DrawList& list, DrawItem item) const {
    m_Ribbon.AddTo(list, item, GetSharedMaterial().Get());
}

Ref<Material> TrailRenderer::GetDefaultMaterial() const {
    return ParticleMaterials::Line();
}

}  // namespace engine
