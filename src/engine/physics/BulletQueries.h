#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/world/SceneNode.h"

// What the physics world hands Bullet for its queries. Only the world's source includes this.
namespace engine::bullet {

/// A cast that starts touching or inside a collider reports it at about this fraction, and passes
/// over it.
inline constexpr btScalar kStartFraction = 1e-6f;
/// The cosine under which a controller slides past a surface rather than stopping at it.
inline constexpr btScalar kGrazing = 0.02f;
/// How far beyond the world's bounds an unlimited cast is taken to end.
inline constexpr float kCastMargin = 1;

inline btVector3 ToBullet(Vector3 value) {
    return {value.x, value.y, value.z};
}

inline Vector3 FromBullet(const btVector3& value) {
    return {value.x(), value.y(), value.z()};
}

inline Vector3 Abs(Vector3 value) {
    return {std::abs(value.x), std::abs(value.y), std::abs(value.z)};
}

/// Casts and sweeps find what they meet themselves, so the broadphase keeps no pairs.
class NoPairs final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy*, btBroadphaseProxy*) const override {
        return false;
    }
};

inline bool IsOnLayers(const Collider& collider, int layerMask) {
    return (static_cast<std::uint32_t>(layerMask) >> collider.GetNode().GetLayer() & 1u) != 0;
}

/// Keeps the nearest hits in `slots`, in order, and lets Bullet skip what lies beyond the farthest.
class HitSlots {
public:
    HitSlots(std::span<RaycastHit> slots, float length) : m_Slots(slots), m_Length(length) {}

    /// The fraction beyond which nothing more can be kept.
    btScalar Offer(btScalar fraction, const btVector3& point, const btVector3& normal,
                   Collider& collider) {
        const float distance = fraction * m_Length;
        int index = m_Count;
        while (index > 0 && m_Slots[index - 1].distance > distance) --index;
        if (index == std::ssize(m_Slots)) return fraction;
        const int last = std::min<int>(m_Count, static_cast<int>(m_Slots.size()) - 1);
        for (int i = last; i > index; --i) m_Slots[i] = std::move(m_Slots[i - 1]);
        m_Slots[index] = {FromBullet(point), FromBullet(normal.normalized()), distance,
                          Ref<Collider>(&collider)};
        m_Count = std::min<int>(m_Count + 1, static_cast<int>(m_Slots.size()));
        return IsFull() ? m_Slots.back().distance / m_Length : btScalar(1);
    }

    bool IsFull() const { return m_Count == std::ssize(m_Slots); }
    int GetCount() const { return m_Count; }

private:
    std::span<RaycastHit> m_Slots;
    float m_Length;
    int m_Count = 0;
};

/// Gathers every hit, for the casts that return them all.
class HitList {
public:
    explicit HitList(float length) : m_Length(length) {}

    btScalar Offer(btScalar fraction, const btVector3& point, const btVector3& normal,
                   Collider& collider) {
        m_Hits.push_back({FromBullet(point), FromBullet(normal.normalized()), fraction * m_Length,
                          Ref<Collider>(&collider)});
        return 1;
    }

    std::vector<RaycastHit> Take() {
        std::ranges::sort(m_Hits, {}, &RaycastHit::distance);
        return std::move(m_Hits);
    }

private:
    float m_Length;
    std::vector<RaycastHit> m_Hits;
};

template <class Hits>
class RayHits final : public btCollisionWorld::RayResultCallback {
public:
    RayHits(Hits& hits, int layerMask) : m_Hits(hits), m_LayerMask(layerMask) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return IsOnLayers(ColliderBody::OwnerOf(*object), m_LayerMask);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorld) override {
        if (result.m_hitFraction <= kStartFraction) return m_closestHitFraction;
        const btCollisionObject& object = *result.m_collisionObject;
        const btVector3 normal =
            inWorld ? result.m_hitNormalLocal
                    : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
        m_collisionObject = &object;
        const btVector3 point = from.lerp(to, result.m_hitFraction);
        m_closestHitFraction = std::min(
            m_closestHitFraction,
            m_Hits.Offer(result.m_hitFraction, point, normal, ColliderBody::OwnerOf(object)));
        return m_closestHitFraction;
    }

    btVector3 from;
    btVector3 to;

private:
    Hits& m_Hits;
    int m_LayerMask;
};

template <class Hits>
class SweepHits final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepHits(Hits& hits, int layerMask) : m_Hits(hits), m_LayerMask(layerMask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return IsOnLayers(ColliderBody::OwnerOf(*object), m_LayerMask);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool inWorld) override {
        if (result.m_hitFraction <= kStartFraction) return m_closestHitFraction;
        const btCollisionObject& object = *result.m_hitCollisionObject;
        const btVector3 normal =
            inWorld ? result.m_hitNormalLocal
                    : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
        m_closestHitFraction = std::min(
            m_closestHitFraction, m_Hits.Offer(result.m_hitFraction, result.m_hitPointLocal, normal,
                                               ColliderBody::OwnerOf(object)));
        return m_closestHitFraction;
    }

private:
    Hits& m_Hits;
    int m_LayerMask;
};

/// The first solid surface that a controller's shape meets, facing against its motion.
class MoverSweep final : public btCollisionWorld::ConvexResultCallback {
public:
    MoverSweep(const PhysicsWorld& world, const Collider& mover, btVector3 motion)
        : m_World(world), m_Mover(mover), m_Motion(motion.normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Collider& other = ColliderBody::OwnerOf(*object);
        return &other != &m_Mover && !other.IsTrigger() &&
               m_World.Collides(other.GetNode().GetLayer(), m_Mover.GetNode().GetLayer());
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool inWorld) override {
        const btCollisionObject& object = *result.m_hitCollisionObject;
        const btVector3 normal =
            inWorld ? result.m_hitNormalLocal
                    : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // A surface that it leaves or grazes does not hold it back.
        if (normal.normalized().dot(m_Motion) > -kGrazing) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        contact = {result.m_hitFraction, FromBullet(normal.normalized()),
                   FromBullet(result.m_hitPointLocal)};
        return m_closestHitFraction;
    }

    std::optional<PhysicsWorld::Contact> contact;

private:
    const PhysicsWorld& m_World;
    const Collider& m_Mover;
    btVector3 m_Motion;
};

/// Whether two shapes touch or overlap.
class Touch final : public btCollisionWorld::ContactResultCallback {
public:
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        touches = touches || point.getDistance() <= 0;
        return 0;
    }

    bool touches = false;
};

/// What a cast asked for, made safe for Bullet; empty when it can meet nothing.
struct CastLine {
    btVector3 from;
    btVector3 to;
    float length = 0;
};

inline std::optional<CastLine> MakeLine(Vector3 origin, Vector3 direction, float maxDistance,
                                        const btVector3& worldMin, const btVector3& worldMax) {
    const Vector3 unit = direction.Normalized();
    if (!origin.IsFinite() || !unit.IsFinite() || unit == Vector3() || std::isnan(maxDistance) ||
        !(maxDistance > 0) || !(worldMin.x() <= worldMax.x())) {
        return std::nullopt;
    }
    // An endless cast ends a little beyond the farthest corner of the world.
    const Vector3 low = FromBullet(worldMin);
    const Vector3 high = FromBullet(worldMax);
    const Vector3 corner = Vector3::Max(Abs(origin - low), Abs(origin - high));
    const float reach = corner.Length() + kCastMargin;
    if (!std::isfinite(reach) || reach > ColliderBody::kMaxCoordinate) return std::nullopt;
    const float length = std::min(maxDistance, reach);
    return CastLine{ToBullet(origin), ToBullet(origin + unit * length), length};
}

}  // namespace engine::bullet
