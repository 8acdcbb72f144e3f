#include <cmath>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/math/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "support/Compare.h"
#include "support/Limits.h"

namespace {

using namespace engine;

/// Each collider's share of removing 10,000 over its share of removing 1,000. Even from a cold
/// cache the larger scene costs each a little more on a busy machine, whose other work takes the
/// shared cache that it outgrows: around 1.0 alone, up to 1.35 in a full run. A search of the
/// world's lists for each collider makes it 2.5.
constexpr double kGrowthLimit = 1.5;
constexpr int kFew = 1000;
constexpr int kMany = 10000;
constexpr double kSizes = static_cast<double>(kMany) / kFew;
/// Of each ten colliders, one is a trigger with a controller standing in it.
constexpr int kGroup = 10;
/// Colliders stand this far apart on average, however many there are.
constexpr float kSpacing = 4;

Vector3 RandomPlace(float side) {
    return {Random::Range(0.0f, side), 0, Random::Range(0.0f, side)};
}

/// `count` colliders strewn at random: the first half placed and stepped, so that the controllers
/// among them stand in triggers; the second added this frame, which the world has yet to place.
struct Scene {
    explicit Scene(int count) : root(SceneNode::Create("Scene")) {
        const float side = std::sqrt(static_cast<float>(count)) * kSpacing;
        Random::Seed(11);
        Vector3 place;
        const auto add = [&](int first, int last) {
            for (int i = first; i < last; ++i) {
                const Ref<SceneNode> node = SceneNode::Create("Prop", &root->GetTransform());
                // A controller stands where the trigger before it does.
                if (i % kGroup != 1) place = RandomPlace(side);
                node->GetTransform().SetPosition(place);
                colliders.push_back(&Add(*node, i));
            }
        };
        add(0, count / 2);
        PhysicsWorld::Get().StepTriggers();
        add(count / 2, count);
    }
    ~Scene() { DestroyNow(root); }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Collider& Add(SceneNode& node, int index) {
        if (index % kGroup == 1) return node.AddComponent<CharacterController>();
        if (index % 2 == 1) return node.AddComponent<SphereCollider>();
        auto& box = node.AddComponent<BoxCollider>();
        if (index % kGroup == 0) {
            box.SetSize({2, 2, 2});
            box.SetTrigger(true);
        }
        return box;
    }

    /// Leaves the world as destroying them would, without the rest of the nodes' teardown.
    void Unload() {
        for (Collider* collider : colliders) collider->SetEnabled(false);
    }

    Ref<SceneNode> root;
    std::vector<Collider*> colliders;
};

/// What Bullet spends on the same scene: as many boxes as the world has placed, in a Bullet world
/// set up as the physics world sets up its own, taken out one by one. Its time is shown for each
/// collider of the scene, placed or not.
struct BulletScene {
    explicit BulletScene(int count) : dispatcher(&configuration) {
        broadphase.m_deferedcollide = true;
        world = std::make_unique<btCollisionWorld>(&dispatcher, &broadphase, &configuration);
        const float side = std::sqrt(static_cast<float>(count)) * kSpacing;
        Random::Seed(11);
        for (int i = 0; i < count / 2; ++i) {
            auto& object = *objects.emplace_back(std::make_unique<btCollisionObject>());
            object.setCollisionShape(&shape);
            const Vector3 place = RandomPlace(side);
            object.getWorldTransform().setOrigin({place.x, place.y, place.z});
            world->addCollisionObject(&object);
        }
    }

    void Unload() {
        for (const auto& object : objects) world->removeCollisionObject(object.get());
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    std::unique_ptr<btCollisionWorld> world;
    btBoxShape shape{{0.5f, 0.5f, 0.5f}};
    std::vector<std::unique_ptr<btCollisionObject>> objects;
};

/// Unloading follows a frame's other work, which leaves little of a scene in the cache: so that
/// neither size runs from the cache, which holds more of the smaller, each starts from a cold one.
/// From a warm cache Bullet alone spends two to three times as much on each object of the larger.
void Evict(std::vector<char>& junk) {
    for (size_t i = 0; i < junk.size(); i += 64) junk[i] = static_cast<char>(junk[i] + 1);
    benchmark::DoNotOptimize(junk.data());
}

/// Unloading a scene costs each of its colliders the same, however many there are, whether the
/// world has placed them yet and whether they stand in triggers. Each size is built afresh before
/// its turn, in a world that holds nothing else. Bullet's own share is shown beside it.
void Unload(benchmark::State& state) {
    RegisterPhysicsTypes(TypeRegistry::Get());
    std::unique_ptr<Scene> scene;
    std::unique_ptr<BulletScene> bullet;
    std::vector<char> junk(64 << 20);
    // Each turn builds its scene, in our world or in Bullet's, with nothing else standing.
    const auto enter = [&](int count, bool isBullet = false) {
        return [&, count, isBullet] {
            scene.reset();
            bullet.reset();
            if (isBullet) {
                bullet = std::make_unique<BulletScene>(count);
            } else {
                scene = std::make_unique<Scene>(count);
            }
            Evict(junk);
        };
    };
    const auto unload = [&] { scene->Unload(); };
    const auto unloadBullet = [&] { bullet->Unload(); };
    const bench::Turns turns =
        bench::TakeTurns(state, {unload, unloadBullet, unload, unloadBullet},
                         {enter(kFew), enter(kFew, true), enter(kMany), enter(kMany, true)});
    scene.reset();
    bullet.reset();
    // Lets go of the pairs of the last scene.
    PhysicsWorld::Get().StepTriggers();

    bench::CheckLimit(state, "growth", turns.MedianRatio(2, 0) / kSizes, kGrowthLimit);
    bench::CheckCount(state, "allocations", static_cast<double>(turns.allocations[2]), 0);
    state.counters["collider_ns"] = turns.Median(2) / kMany;
    state.counters["collider_ns_of_1000"] = turns.Median(0) / kFew;
    state.counters["bullet_ns"] = turns.Median(3) / kMany;
    state.counters["bullet_ns_of_1000"] = turns.Median(1) / kFew;
    state.counters["bullet_growth"] = turns.MedianRatio(3, 1) / kSizes;
}

BENCHMARK(Unload)->Name("Physics/Unload")->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
