/*
 * Ties a collider's life as a component to the physics world: enabling it gives it a body there,
 * and disabling or destroying it takes the body away. Changes of place, shape or trigger flag only
 * mark it as moved. The world then places it at its next sync, so several changes between two
 * queries cost one placement.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/script/TypeBuilder.h"

namespace engine {

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.StoredProperty<&Collider::m_IsTrigger, &Collider::IsTrigger, &Collider::SetTrigger>(
            "isTrigger")
        .Property<&Collider::GetBounds>("bounds")
        .Field<&Collider::onTriggerEnter>("onTriggerEnter")
        .Field<&Collider::onTriggerStay>("onTriggerStay")
        .Field<&Collider::onTriggerExit>("onTriggerExit")
        .AfterRead<&Collider::Refile>();
}

Collider::Collider() = default;

Collider::~Collider() {
    if (m_Body) PhysicsWorld::Get().Remove(*this);
}

void Collider::SetTrigger(bool isTrigger) {
    m_IsTrigger = isTrigger;
    Refile();
}

void Collider::Refile() {
    if (m_Body) PhysicsWorld::Get().MarkMoved(*this);
}

Bounds Collider::GetBounds() const {
    if (!m_Body) return {};
    // Comes before the check below, since a collider just enabled is not in the world until a sync
    // places it.
    PhysicsWorld::Get().Sync();
    if (!m_Body->isInWorld) return {};
    btVector3 min, max;
    m_Body->object.getCollisionShape()->getAabb(m_Body->object.getWorldTransform(), min, max);
    const Vector3 low = {min.x(), min.y(), min.z()};
    const Vector3 high = {max.x(), max.y(), max.z()};
    return {(low + high) * 0.5f, high - low};
}

void Collider::Reshape() {
    if (!m_Body) return;
    // Without this, `Place` would keep the old shape for as long as the scale stays the same.
    m_Body->Invalidate();
    PhysicsWorld::Get().MarkMoved(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Collider::OnMoved() {
    PhysicsWorld::Get().MarkMoved(*this);
}

}  // namespace engine
