/*
 * Times ray and sphere casts through the engine's physics against the same casts made directly on
 * the Bullet world beneath it. One Field holds the scene and the casts' starts and directions, and
 * both benchmarks share it. Each run activates the field, syncs the world and casts untimed; it
 * compares the two sides only if a repeat allocates nothing, and then deactivates the field.
 */
#include <btBulletCollisionCommon.h>

#include "engine/math/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "support/Allocations.h"
#include "support/Compare.h"

namespace {

using namespace engine;

constexpr double kLimit = 1.2;
constexpr int kColliders = 2000;
constexpr int kCasts = 200;
constexpr float kSide = 200;
constexpr float kRadius = 0.5f;

/// A floor strewn with boxes, spheres and capsules, and casts across it from above.
struct Field {
    Field() {
        RegisterPhysicsTypes(TypeRegistry::Get());
        root = SceneNode::Create("Field");
        const auto floor = SceneNode::Create("Floor", &root->GetTransform());
        floor->AddComponent<BoxCollider>().SetSize({kSide, 1, kSide});
        // A fixed seed, set before the first draw, gives the same props and casts in every run, so
        // figures from different runs can be set side by side.
        Random::Seed(7);
        const auto place = [&](Component& collider) {
            collider.GetTransform().SetPosition({Random::Range(-kSide / 2, kSide / 2),
                                                 Random::Range(1.0f, 3.0f),
                                                 Random::Range(-kSide / 2, kSide / 2)});
            collider.GetTransform().SetEulerAngles({0, Random::Range(0.0f, 360.0f), 0});
        };
        for (int i = 0; i < kColliders; ++i) {
            const Ref<SceneNode> node = SceneNode::Create("Prop", &root->GetTransform());
            if (i % 3 == 0) place(node->AddComponent<BoxCollider>());
            if (i % 3 == 1) place(node->AddComponent<SphereCollider>());
            if (i % 3 == 2) place(node->AddComponent<CapsuleCollider>());
        }
        for (int i = 0; i < kCasts; ++i) {
            origins.push_back(
                {Random::Range(-kSide / 2, kSide / 2), 20, Random::Range(-kSide / 2, kSide / 2)});
            // Before normalising, the vector is between 2 and about 2.45 long, so at least 0.81 of
            // each unit points down. A cast of 100 from a height of 20 therefore falls 81 or more
            // and passes the floor's level, having drifted at most about 10 along either side.
            directions.push_back(
                Vector3(Random::Range(-1.0f, 1.0f), -2, Random::Range(-1.0f, 1.0f)).Normalized());
        }
    }

    /// Inactive between the benchmarks that share it, so that no later one steps it.
    Ref<SceneNode> root;
    std::vector<Vector3> origins;
    std::vector<Vector3> directions;
};

btVector3 ToBullet(Vector3 value) {
    return {value.x, value.y, value.z};
}

// The function does not hide the engine's class of the same name below: in front of a scope
// operator only namespaces, types and templates are looked up.
void Physics(benchmark::State& state, bool isSphere) {
    static Field field;
    field.root->SetActive(true);
    PhysicsWorld::Get().Sync();
    btCollisionWorld& bullet = PhysicsWorld::Get().GetBulletWorld();
    btSphereShape probe(kRadius);
    constexpr float kLength = 100;
    int hits = 0;
    const auto subject = [&] {
        RaycastHit hit;
        for (int i = 0; i < kCasts; ++i) {
            const bool isHit =
                isSphere ? Physics::SphereCast(field.origins[i], kRadius, field.directions[i], hit,
                                               kLength, Physics::kAllLayers)
                         : Physics::Raycast(field.origins[i], field.directions[i], hit, kLength,
                                            Physics::kAllLayers);
            hits += isHit;
        }
    };
    const auto baseline = [&] {
        for (int i = 0; i < kCasts; ++i) {
            const btVector3 from = ToBullet(field.origins[i]);
            // The direction has unit length, so this segment is as long as the engine's cast and
            // both sides search the same 100 units.
            const btVector3 to = ToBullet(field.origins[i] + field.directions[i] * kLength);
            if (isSphere) {
                btCollisionWorld::ClosestConvexResultCallback callback(from, to);
                bullet.convexSweepTest(&probe, btTransform(btMatrix3x3::getIdentity(), from),
                                       btTransform(btMatrix3x3::getIdentity(), to), callback);
                hits += callback.hasHit();
            } else {
                btCollisionWorld::ClosestRayResultCallback callback(from, to);
                bullet.rayTest(from, to, callback);
                hits += callback.hasHit();
            }
        }
    };
    // Bullet grows its ray-test stack on the first cast of the process.
    subject();
    // The count starts after the warming run, so a single allocation in these 200 casts is enough
    // to skip the comparison.
    const int64_t before = bench::AllocationCount();
    subject();
    if (bench::AllocationCount() == before) {
        bench::Compare(state, kLimit, subject, baseline, kCasts);
    } else {
        state.SkipWithError("a cast allocated");
    }
    // Both sides add to the hits, and using the sum keeps the compiler from dropping casts whose
    // results nothing else reads.
    benchmark::DoNotOptimize(hits);
    field.root->SetActive(false);
}

BENCHMARK_CAPTURE(Physics, RayCast, false);
BENCHMARK_CAPTURE(Physics, SphereCast, true);

}  // namespace
