#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ColliderBody.h"
#include "engine/world/Layers.h"
#include "engine/world/SceneNode.h"
#include "engine/world/World.h"

namespace engine {
namespace {

/// A cast that starts touching or inside a collider reports it at about this fraction, and passes
/// over it.
constexpr btScalar kStartFraction = 1e-6f;
/// The cosine under which a controller slides past a surface rather than stopping at it.
constexpr btScalar kGrazing = 0.02f;
/// How far beyond the world's bounds an unlimited cast is taken to end.
constexpr float kCastMargin = 1;

btVector3 ToBullet(Vector3 value) {
    return {value.x, value.y, value.z};
}

Vector3 FromBullet(const btVector3& value) {
    return {value.x(), value.y(), value.z()};
}

Vector3 Abs(Vector3 value) {
    return {std::abs(value.x), std::abs(value.y), std::abs(value.z)};
}

/// Casts and sweeps find what they meet themselves, so the broadphase keeps no pairs.
class NoPairs final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy*, btBroadphaseProxy*) const override {
        return false;
    }
};

bool IsOnLayers(const Collider& collider, int layerMask) {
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
        const btVector3 point = m_From.lerp(m_To, result.m_hitFraction);
        m_closestHitFraction = std::min(
            m_closestHitFraction,
            m_Hits.Offer(result.m_hitFraction, point, normal, ColliderBody::OwnerOf(object)));
        return m_closestHitFraction;
    }

    btVector3 m_From;
    btVector3 m_To;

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

/// The triggers that a controller touches.
class TriggerContacts final : public btCollisionWorld::ContactResultCallback {
public:
    TriggerContacts(const PhysicsWorld& world, Collider& mover, std::vector<Collider*>& touched)
        : m_World(world), m_Mover(mover), m_Touched(touched) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Collider& other = ColliderBody::OwnerOf(*object);
        return other.IsTrigger() &&
               m_World.Collides(other.GetNode().GetLayer(), m_Mover.GetNode().GetLayer());
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                             int, const btCollisionObjectWrapper* second, int, int) override {
        if (point.getDistance() > 0) return 0;
        const btCollisionObject* object = first->getCollisionObject();
        if (&ColliderBody::OwnerOf(*object) == &m_Mover) object = second->getCollisionObject();
        Collider* other = &ColliderBody::OwnerOf(*object);
        if (std::ranges::find(m_Touched, other) == m_Touched.end()) m_Touched.push_back(other);
        return 0;
    }

private:
    const PhysicsWorld& m_World;
    Collider& m_Mover;
    std::vector<Collider*>& m_Touched;
};

/// What a cast asked for, made safe for Bullet; empty when it can meet nothing.
struct CastLine {
    btVector3 from;
    btVector3 to;
    float length = 0;
};

std::optional<CastLine> MakeLine(Vector3 origin, Vector3 direction, float maxDistance,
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

}  // namespace

class PhysicsWorld::Bullet {
public:
    Bullet() : dispatcher(&configuration), world(&dispatcher, &broadphase, &configuration) {
        world.getPairCache()->setOverlapFilterCallback(&noPairs);
    }

    /// Empty while the world is.
    bool GetBounds(btVector3& min, btVector3& max) const {
        const btDbvt* trees[] = {&broadphase.m_sets[0], &broadphase.m_sets[1]};
        min = btVector3(1, 1, 1);
        max = btVector3(-1, -1, -1);
        bool isEmpty = true;
        for (const btDbvt* tree : trees) {
            if (!tree->m_root) continue;
            const btDbvtVolume& volume = tree->m_root->volume;
            if (isEmpty) {
                min = volume.Mins();
                max = volume.Maxs();
            } else {
                min.setMin(volume.Mins());
                max.setMax(volume.Maxs());
            }
            isEmpty = false;
        }
        return !isEmpty;
    }

    NoPairs noPairs;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btCollisionWorld world;
    btSphereShape probe{1};
};

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld& s_World = [&]() -> PhysicsWorld& {
        PhysicsWorld& world = Immortal<PhysicsWorld>();
        World::On(World::Phase::Physics).Add([] { Get().StepTriggers(); });
        return world;
    }();
    return s_World;
}

PhysicsWorld::PhysicsWorld() : m_Bullet(std::make_unique<Bullet>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    if (!collider.m_Body) collider.m_Body = std::make_unique<ColliderBody>(collider);
    if (auto* mover = dynamic_cast<CharacterController*>(&collider)) m_Movers.push_back(mover);
    MarkMoved(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderBody* body = collider.m_Body.get();
    if (!body) return;
    if (body->isInWorld) m_Bullet->world.removeCollisionObject(&body->object);
    std::erase(m_Moved, &collider);
    std::erase(m_Movers, &collider);
    std::erase_if(m_Touching, [&](const Pair& pair) {
        return pair.trigger == &collider || pair.mover == &collider;
    });
    collider.m_Body.reset();
}

void PhysicsWorld::MarkMoved(Collider& collider) {
    ColliderBody* body = collider.m_Body.get();
    if (!body || body->isMoved) return;
    body->isMoved = true;
    m_Moved.push_back(&collider);
}

void PhysicsWorld::Sync() {
    for (Collider* collider : m_Moved) Place(*collider);
    m_Moved.clear();
}

void PhysicsWorld::Place(Collider& collider) {
    ColliderBody& body = *collider.m_Body;
    body.isMoved = false;
    const bool wasInWorld = body.isInWorld;
    if (wasInWorld && body.IsScaleStale()) {
        // Bullet keeps the shape's bounds in its tree, so a new shape must enter anew.
        m_Bullet->world.removeCollisionObject(&body.object);
        body.isInWorld = false;
    }
    const bool isPlaced = body.Place();
    if (isPlaced && !body.isInWorld) {
        m_Bullet->world.addCollisionObject(&body.object);
        body.isInWorld = true;
    } else if (isPlaced) {
        m_Bullet->world.updateSingleAabb(&body.object);
    } else if (body.isInWorld) {
        m_Bullet->world.removeCollisionObject(&body.object);
        body.isInWorld = false;
    }
}

int PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                          std::span<RaycastHit> hits) {
    for (RaycastHit& hit : hits) hit = {};
    Sync();
    btVector3 min, max;
    m_Bullet->GetBounds(min, max);
    const auto line = MakeLine(origin, direction, maxDistance, min, max);
    if (!line || hits.empty()) return 0;
    HitSlots slots(hits, line->length);
    RayHits<HitSlots> callback(slots, layerMask);
    callback.m_From = line->from;
    callback.m_To = line->to;
    m_Bullet->world.rayTest(line->from, line->to, callback);
    return slots.GetCount();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction,
                                                 float maxDistance, int layerMask) {
    Sync();
    btVector3 min, max;
    m_Bullet->GetBounds(min, max);
    const auto line = MakeLine(origin, direction, maxDistance, min, max);
    if (!line) return {};
    HitList list(line->length);
    RayHits<HitList> callback(list, layerMask);
    callback.m_From = line->from;
    callback.m_To = line->to;
    m_Bullet->world.rayTest(line->from, line->to, callback);
    return list.Take();
}

int PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                             int layerMask, std::span<RaycastHit> hits) {
    for (RaycastHit& hit : hits) hit = {};
    Sync();
    btVector3 min, max;
    m_Bullet->GetBounds(min, max);
    const auto line = MakeLine(origin, direction, maxDistance, min, max);
    if (!line || hits.empty() || !(radius >= 0) || radius > ColliderBody::kMaxCoordinate) return 0;
    HitSlots slots(hits, line->length);
    SweepHits<HitSlots> callback(slots, layerMask);
    m_Bullet->probe.setUnscaledRadius(std::max(radius, ColliderBody::kMinExtent));
    m_Bullet->world.convexSweepTest(&m_Bullet->probe,
                                    btTransform(btMatrix3x3::getIdentity(), line->from),
                                    btTransform(btMatrix3x3::getIdentity(), line->to), callback);
    return slots.GetCount();
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                    float maxDistance, int layerMask) {
    Sync();
    btVector3 min, max;
    m_Bullet->GetBounds(min, max);
    const auto line = MakeLine(origin, direction, maxDistance, min, max);
    if (!line || !(radius >= 0) || radius > ColliderBody::kMaxCoordinate) return {};
    HitList list(line->length);
    SweepHits<HitList> callback(list, layerMask);
    m_Bullet->probe.setUnscaledRadius(std::max(radius, ColliderBody::kMinExtent));
    m_Bullet->world.convexSweepTest(&m_Bullet->probe,
                                    btTransform(btMatrix3x3::getIdentity(), line->from),
                                    btTransform(btMatrix3x3::getIdentity(), line->to), callback);
    return list.Take();
}

std::optional<PhysicsWorld::Contact> PhysicsWorld::Sweep(const CharacterController& mover,
                                                         Vector3 from, Vector3 motion) {
    Sync();
    const ColliderBody* body = mover.GetBody();
    if (!body || !body->isInWorld || !motion.IsFinite() || motion == Vector3()) return std::nullopt;
    const auto* shape = static_cast<const btConvexShape*>(body->object.getCollisionShape());
    const btMatrix3x3& basis = body->object.getWorldTransform().getBasis();
    MoverSweep callback(*this, mover, ToBullet(motion));
    m_Bullet->world.convexSweepTest(shape, btTransform(basis, ToBullet(from)),
                                    btTransform(basis, ToBullet(from + motion)), callback);
    return callback.contact;
}

btCollisionWorld& PhysicsWorld::GetBulletWorld() {
    return m_Bullet->world;
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    Layers::Check(layer1);
    Layers::Check(layer2);
    const auto set = [&](int a, int b) {
        m_Ignored[a] = ignore ? m_Ignored[a] | 1u << b : m_Ignored[a] & ~(1u << b);
    };
    set(layer1, layer2);
    set(layer2, layer1);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    Layers::Check(layer1);
    Layers::Check(layer2);
    return !Collides(layer1, layer2);
}

bool PhysicsWorld::Collides(int layer1, int layer2) const {
    return (m_Ignored[layer1] >> layer2 & 1u) == 0;
}

std::vector<PhysicsWorld::Pair> PhysicsWorld::FindTouchingPairs() {
    Sync();
    std::vector<Pair> pairs;
    std::vector<Collider*> touched;
    for (CharacterController* mover : m_Movers) {
        ColliderBody* body = mover->GetBody();
        if (!body->isInWorld) continue;
        touched.clear();
        TriggerContacts callback(*this, *mover, touched);
        m_Bullet->world.contactTest(&body->object, callback);
        for (Collider* trigger : touched) pairs.push_back({trigger, mover});
    }
    std::ranges::sort(pairs, [](const Pair& a, const Pair& b) {
        return std::tie(a.trigger, a.mover) < std::tie(b.trigger, b.mover);
    });
    return pairs;
}

void PhysicsWorld::StepTriggers() {
    std::vector<Pair> touching = FindTouchingPairs();
    std::vector<std::pair<Pair, Notice>> notices;
    for (const Pair& pair : touching) {
        const bool wasTouching = std::ranges::find(m_Touching, pair) != m_Touching.end();
        notices.emplace_back(pair, wasTouching ? Notice::Stay : Notice::Enter);
    }
    for (const Pair& pair : m_Touching) {
        if (std::ranges::find(touching, pair) == touching.end()) {
            notices.emplace_back(pair, Notice::Exit);
        }
    }
    m_Touching = std::move(touching);
    // Listeners may move, disable or destroy either collider.
    for (const auto& [pair, notice] : notices) {
        if (pair.trigger && pair.mover) Notify(*pair.trigger, *pair.mover, notice);
        if (pair.trigger && pair.mover) Notify(*pair.mover, *pair.trigger, notice);
    }
}

void PhysicsWorld::Notify(Collider& collider, Collider& other, Notice notice) {
    const Ref<Collider> keep = &other;
    auto& callback = notice == Notice::Enter  ? collider.onTriggerEnter
                     : notice == Notice::Stay ? collider.onTriggerStay
                                              : collider.onTriggerExit;
    callback.CallEachGuarded(other);
    for (TriggerReceiver* receiver : collider.GetNode().GetComponents<TriggerReceiver>()) {
        if (!keep) return;
        Guarded([&] {
            if (notice == Notice::Enter) receiver->OnTriggerEnter(other);
            if (notice == Notice::Stay) receiver->OnTriggerStay(other);
            if (notice == Notice::Exit) receiver->OnTriggerExit(other);
        });
    }
}

}  // namespace engine
