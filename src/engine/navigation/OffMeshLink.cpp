/*
 * Keeps NavMeshWorld's record of an off-mesh link in step with the component. The setters,
 * UpdatePositions and OnEnable all end in Refresh, which hands over the whole link or removes it.
 * The world is given positions rather than transforms, so moving an end has no effect until
 * Refresh runs again.
 */
#include "engine/navigation/OffMeshLink.h"

#include <stdexcept>

#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace engine {

void OffMeshLink::Describe(TypeBuilder<OffMeshLink>& type) {
    type.Stored<&OffMeshLink::m_StartTransform>("startTransform")
        .Property<&OffMeshLink::GetStartTransform, &OffMeshLink::SetStartTransform>(
            "startTransform")
        .StoredProperty<&OffMeshLink::m_EndTransform, &OffMeshLink::GetEndTransform,
                        &OffMeshLink::SetEndTransform>("endTransform")
        .StoredProperty<&OffMeshLink::m_BiDirectional, &OffMeshLink::IsBiDirectional,
                        &OffMeshLink::SetBiDirectional>("biDirectional")
        .StoredProperty<&OffMeshLink::m_Activated, &OffMeshLink::IsActivated,
                        &OffMeshLink::SetActivated>("activated")
        .StoredProperty<&OffMeshLink::m_Area, &OffMeshLink::GetArea, &OffMeshLink::SetArea>("area")
        .Method<&OffMeshLink::UpdatePositions>("UpdatePositions()");
}

void OffMeshLink::SetStartTransform(Transform* transform) {
    m_StartTransform = transform;
    Refresh();
}

void OffMeshLink::SetEndTransform(Transform* transform) {
    m_EndTransform = transform;
    Refresh();
}

void OffMeshLink::SetBiDirectional(bool biDirectional) {
    m_BiDirectional = biDirectional;
    Refresh();
}

void OffMeshLink::SetArea(int area) {
    // Checked before the assignment, so a refused area leaves the link as it was; 15 passes and 16
    // throws.
    if (area < 0 || area > NavMeshData::kMaxArea) throw std::out_of_range("no such area");
    m_Area = area;
    Refresh();
}

void OffMeshLink::SetActivated(bool activated) {
    m_Activated = activated;
    Refresh();
}

void OffMeshLink::UpdatePositions() {
    Refresh();
}

void OffMeshLink::OnEnable() {
    Refresh();
}

// The world keeps this component's address as the link's key, so the entry must not outlast it.
void OffMeshLink::OnDisable() {
    NavMeshWorld::Get().RemoveLink(*this);
}

void OffMeshLink::Refresh() {
    NavMeshWorld& world = NavMeshWorld::Get();
    const bool isUsable = IsActiveAndEnabled() && m_Activated && m_StartTransform &&
                          m_EndTransform && m_Area >= 0 && m_Area <= NavMeshData::kMaxArea;
    // Harmless for a link that the world does not hold, since RemoveLink returns when it finds no
    // such owner.
    if (!isUsable) return world.RemoveLink(*this);
    // Repeated calls are cheap: SetLink compares the whole record and marks no tiles when nothing
    // has changed.
    world.SetLink({this, m_StartTransform->GetPosition(), m_EndTransform->GetPosition(),
                   m_BiDirectional, m_Area});
}

}  // namespace engine
