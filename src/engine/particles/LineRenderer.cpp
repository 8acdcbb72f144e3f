/*
 * Keeps a list of points and rebuilds a camera-facing ribbon from them each late frame. Scripts
 * change the points and the public fields freely; nothing is marked as changed, because Build
 * reads them all afresh. Build brings the points into world space and hands them to the ribbon,
 * which then supplies both the bounds and the draw items.
 */
#include "engine/particles/LineRenderer.h"

#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/particles/ParticleMaterials.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace engine {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    using L = LineRenderer;
    // The points are stored straight from the member, while scripts reach them through the bounded
    // methods below.
    type.Stored<&L::m_Positions>("positions")
        .StoredField<&L::useWorldSpace>("useWorldSpace")
        .StoredField<&L::loop>("loop")
        .StoredField<&L::startWidth>("startWidth")
        .StoredField<&L::endWidth>("endWidth")
        .StoredField<&L::startColor>("startColor")
        .StoredField<&L::endColor>("endColor")
        .Property<&L::GetPositionCount, &L::SetPositionCount>("positionCount")
        .Method<&L::GetPosition>("GetPosition(index)")
        .Method<&L::SetPosition>("SetPosition(index, position)")
        .Method<&L::GetPositions>("GetPositions")
        .Method<&L::SetPositions>("SetPositions(positions)");
}

void LineRenderer::SetPositionCount(int count) {
    m_Positions.resize(static_cast<std::size_t>(Clamp(count, 0, kMaxPositions)));
}

// Guards both single-point methods; a negative index would otherwise turn into a huge one in the
// cast to size_t.
void LineRenderer::CheckIndex(int index) const {
    if (index < 0 || index >= GetPositionCount()) {
        throw std::out_of_range(
            Format("point {0} is not one of the line's {1}", index, GetPositionCount()));
    }
}

Vector3 LineRenderer::GetPosition(int index) const {
    CheckIndex(index);
    return m_Positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    CheckIndex(index);
    m_Positions[static_cast<std::size_t>(index)] = position;
}

// Replaces the whole list, so the count follows the given points; those past the limit are dropped
// from the end.
void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
    m_Positions.assign(
        positions.begin(),
        positions.begin() + std::min<std::ptrdiff_t>(std::ssize(positions), kMaxPositions));
}

// Builds at once, so that the ribbon is current before the first late frame comes.
void LineRenderer::OnEnable() {
    Renderer::OnEnable();
    Build();
}

void LineRenderer::OnLateFrame() {
    Build();
}

void LineRenderer::Build() {
    const Matrix4& toWorld = GetTransform().GetLocalToWorld();
    // Clearing keeps the memory, so a line whose point count is steady does not allocate here each
    // frame.
    m_World.clear();
    for (const Vector3 position : m_Positions) {
        m_World.push_back(useWorldSpace ? position : toWorld.TransformPoint(position));
    }
    m_Ribbon.Build(m_World, loop, Ribbon::Start::First,
                   {startWidth, endWidth, startColor, endColor});
}

// The ribbon's bounds are in world space because its points are, so they are taken back into the
// node's space, which the caller expects.
Bounds LineRenderer::GetLocalBounds() const {
    return m_Ribbon.GetBounds().Transformed(GetTransform().GetWorldToLocal());
}

void LineRenderer::AddItems(DrawList& list, DrawItem item) const {
    m_Ribbon.AddTo(list, item, GetSharedMaterial().Get());
}

Ref<Material> LineRenderer::GetDefaultMaterial() const {
    return ParticleMaterials::Line();
}

}  // namespace engine
