#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/physics/BulletQueries.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/TriggerTree.h"
#include "engine/world/Layers.h"
#include "engine/world/SceneNode.h"
#include "engine/world/World.h"

namespace engine {

using namespace bullet;

namespace {

/// Gaps in the list of moved colliders that are not worth closing before the next query.
constexpr std::size_t kFewGaps = 32;

}  // namespace

class PhysicsWorld::Bullet {
public:
    Bullet() : dispatcher(&configuration), world(&dispatcher, &broadphase, &configuration) {
        world.getPairCache()->setOverlapFilterCallback(&noPairs);
        // Nor does it look for them when a collider moves.
        broadphase.m_deferedcollide = true;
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

    /// Sets a placed object's bounds in the tree, as `updateSingleAabb` does. Bullet takes a moved
    /// leaf out and files it again from the root, at a cost that grows with the tree; when its new
    /// bounds lie within the branch around it, it is filed again from that branch, which they then
    /// leave no wider.
    void Move(btCollisionObject& object) {
        btVector3 min, max;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
        const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                                  gContactBreakingThreshold);
        min -= threshold;
        max += threshold;
        auto* proxy = static_cast<btDbvtProxy*>(object.getBroadphaseHandle());
        btDbvt& tree = broadphase.m_sets[btDbvtBroadphase::DYNAMIC_SET];
        const btDbvtNode* branch = proxy->leaf;
        // Taking the leaf out leaves its grandparent or a node above it, from which the tree
        // climbs.
        for (int i = 0; i < kLookahead + 2 && branch->parent; ++i) branch = branch->parent;
        // Bullet widens a moved leaf by its margin.
        btDbvtVolume volume = btDbvtVolume::FromMM(min, max);
        volume.Expand(btVector3(gDbvtMargin, gDbvtMargin, gDbvtMargin));
        const bool isNear =
            proxy->stage != btDbvtBroadphase::STAGECOUNT && branch->volume.Contain(volume);
        tree.m_lkhd = isNear ? kLookahead : -1;
        broadphase.setAabb(proxy, min, max, &dispatcher);
    }

    /// How far up from where a leaf was taken out the tree looks for its new place.
    static constexpr int kLookahead = 2;

    NoPairs noPairs;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btCollisionWorld world;
    TriggerTree triggers;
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
    ColliderBody& body = *collider.m_Body;
    auto* mover = dynamic_cast<CharacterController*>(&collider);
    if (mover && !body.isMover) {
        body.isMover = true;
        body.moverIndex = m_Movers.size();
        m_Movers.push_back(mover);
    }
    MarkMoved(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderBody* body = collider.m_Body.get();
    if (!body) return;
    if (body->isInWorld) m_Bullet->world.removeCollisionObject(&body->object);
    m_Bullet->triggers.Remove(*body);
    if (body->isMoved) {
        m_Moved[body->movedIndex] = nullptr;
        ++m_Gaps;
    }
    if (body->isMover) {
        CharacterController* last = m_Movers.back();
        m_Movers[body->moverIndex] = last;
        last->m_Body->moverIndex = body->moverIndex;
        m_Movers.pop_back();
    }
    // Its pairs are dropped by the next step, which finds its body gone or new.
    if (body->touchedStep == m_Step) m_HasLeavers = true;
    collider.m_Body.reset();
}

void PhysicsWorld::MarkMoved(Collider& collider) {
    ColliderBody* body = collider.m_Body.get();
    if (!body || body->isMoved) return;
    // Colliders enabled and disabled again and again between two queries leave gaps alone.
    if (m_Gaps > kFewGaps && m_Gaps * 2 > m_Moved.size()) CloseGaps();
    body->isMoved = true;
    body->movedIndex = m_Moved.size();
    m_Moved.push_back(&collider);
}

void PhysicsWorld::CloseGaps() {
    std::erase(m_Moved, nullptr);
    for (std::size_t i = 0; i < m_Moved.size(); ++i) m_Moved[i]->m_Body->movedIndex = i;
    m_Gaps = 0;
}

namespace {

/// Asks for the lines of an object to be in the cache by the time they are read.
template <class T>
void Prefetch(const T* object) {
    const auto* bytes = reinterpret_cast<const char*>(object);
    for (std::size_t offset = 0; offset < sizeof(T); offset += 64)
        __builtin_prefetch(bytes + offset);
}

}  // namespace

void PhysicsWorld::Sync() {
    // A collider's parts lie all over the heap, each found through the one before: those of the
    // next few are fetched, a step further each, while one is placed.
    if (m_Gaps > 0) CloseGaps();
    const std::size_t count = m_Moved.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 3 < count) Prefetch(m_Moved[i + 3]);
        if (i + 2 < count) {
            Prefetch(m_Moved[i + 2]->m_Body.get());
            __builtin_prefetch(&m_Moved[i + 2]->GetNode());
        }
        if (i + 1 < count) {
            const ColliderBody& next = *m_Moved[i + 1]->m_Body;
            Prefetch(&m_Moved[i + 1]->GetTransform());
            __builtin_prefetch(next.object.getCollisionShape());
            __builtin_prefetch(next.object.getBroadphaseHandle());
        }
        Place(*m_Moved[i]);
    }
    m_Moved.clear();
}

void PhysicsWorld::Place(Collider& collider) {
    ColliderBody& body = *collider.m_Body;
    body.isMoved = false;
    const ColliderBody::Placement placement = body.Place();
    if (body.isInWorld && placement != ColliderBody::Placement::Moved) {
        // Bullet keeps the shape's bounds in its tree, so a new shape must enter anew.
        m_Bullet->world.removeCollisionObject(&body.object);
        body.isInWorld = false;
    }
    if (placement == ColliderBody::Placement::Out) {
        m_Bullet->triggers.Remove(body);
        return;
    }
    if (body.isInWorld) {
        m_Bullet->Move(body.object);
    } else {
        m_Bullet->world.addCollisionObject(&body.object);
        body.isInWorld = true;
    }
    if (collider.IsTrigger() && !body.isMover) {
        btVector3 min, max;
        body.object.getCollisionShape()->getAabb(body.object.getWorldTransform(), min, max);
        m_Bullet->triggers.Place(body, min, max);
    } else {
        m_Bullet->triggers.Remove(body);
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
    callback.from = line->from;
    callback.to = line->to;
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
    callback.from = line->from;
    callback.to = line->to;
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

void PhysicsWorld::DropLeavers() {
    if (!m_HasLeavers) return;
    m_HasLeavers = false;
    // A collider that has left since has no body, or one that this step has yet to find.
    const auto hasLeft = [&](const Ref<Collider>& collider) {
        const ColliderBody* body = collider ? collider->m_Body.get() : nullptr;
        return !body || body->touchedStep != m_Step;
    };
    std::erase_if(m_Touching,
                  [&](const Pair& pair) { return hasLeft(pair.trigger) || hasLeft(pair.mover); });
}

void PhysicsWorld::FindTouchingPairs() {
    Sync();
    ++m_Step;
    m_Found.clear();
    const std::size_t count = m_Movers.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 3 < count) Prefetch(m_Movers[i + 3]);
        if (i + 2 < count) Prefetch(m_Movers[i + 2]->m_Body.get());
        if (i + 1 < count && m_Movers[i + 1]->m_Body->isInWorld) {
            __builtin_prefetch(m_Movers[i + 1]->m_Body->object.getBroadphaseHandle());
        }
        CharacterController* mover = m_Movers[i];
        ColliderBody& body = *mover->m_Body;
        if (!body.isInWorld) continue;
        // Its bounds in Bullet's tree, a little wider than its shape.
        const btBroadphaseProxy& proxy = *body.object.getBroadphaseHandle();
        m_Bullet->triggers.ForEachMeeting(
            proxy.m_aabbMin, proxy.m_aabbMax, [&](ColliderBody& other) {
                Collider& trigger = other.owner;
                // A controller's node is read only for a trigger that it may meet.
                if (!trigger.IsTrigger()) return;
                if (!Collides(trigger.GetNode().GetLayer(), mover->GetNode().GetLayer())) return;
                Touch touch;
                m_Bullet->world.contactPairTest(&body.object, &other.object, touch);
                if (!touch.touches) return;
                m_Found.push_back({&trigger, mover});
                body.touchedStep = m_Step;
                other.touchedStep = m_Step;
            });
    }
    std::ranges::sort(m_Found);
}

void PhysicsWorld::StepTriggers() {
    DropLeavers();
    FindTouchingPairs();
    // Both lists are sorted, so one walk along each finds what is new, what stays and what went.
    m_Notices.clear();
    const auto isIn = [](const std::vector<Pair>& pairs, std::size_t& next, const Pair& pair) {
        while (next < pairs.size() && pairs[next] < pair) ++next;
        return next < pairs.size() && pairs[next] == pair;
    };
    std::size_t next = 0;
    for (const Pair& pair : m_Found) {
        m_Notices.emplace_back(pair, isIn(m_Touching, next, pair) ? Notice::Stay : Notice::Enter);
    }
    next = 0;
    for (const Pair& pair : m_Touching) {
        if (!isIn(m_Found, next, pair)) m_Notices.emplace_back(pair, Notice::Exit);
    }
    std::swap(m_Touching, m_Found);
    // Listeners may move, disable or destroy either collider, or add and remove colliders.
    for (std::size_t i = 0; i < m_Notices.size(); ++i) {
        const auto [pair, notice] = m_Notices[i];
        if (pair.trigger && pair.mover) Notify(*pair.trigger, *pair.mover, notice);
        if (pair.trigger && pair.mover) Notify(*pair.mover, *pair.trigger, notice);
    }
    m_Notices.clear();
}

void PhysicsWorld::Notify(Collider& collider, Collider& other, Notice notice) {
    const Ref<Collider> keep = &other;
    auto& callback = notice == Notice::Enter  ? collider.onTriggerEnter
                     : notice == Notice::Stay ? collider.onTriggerStay
                                              : collider.onTriggerExit;
    callback.CallEachGuarded(other);
    // Walked in place, which listeners may change, so that a step allocates nothing.
    for (Component* component : collider.GetNode().Components()) {
        auto* receiver = dynamic_cast<TriggerReceiver*>(component);
        if (!keep) return;
        if (!receiver) continue;
        Guarded([&] {
            if (notice == Notice::Enter) receiver->OnTriggerEnter(other);
            if (notice == Notice::Stay) receiver->OnTriggerStay(other);
            if (notice == Notice::Exit) receiver->OnTriggerExit(other);
        });
    }
}

}  // namespace engine
