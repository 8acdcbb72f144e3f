#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"
#include "engine/world/World.h"
#include "scene/SceneTypes.h"
#include "scene/camera/MMOCamera.h"
#include "support/Allocations.h"
#include "support/Compare.h"

namespace {

using namespace engine;
using xgame::MMOCamera;

constexpr float kFrameTime = 1.0f / 30;
constexpr double kLimit = 1.5;
constexpr int kRigs = 200;
/// Frames of one measured turn: one of them tests for walls.
constexpr int kFrames = 5;
constexpr int kRow = 20;
constexpr float kSpacing = 30;
constexpr float kDistance = 6;

/// The least that a hand-made follow camera does: snap to the target, turn toward the angles,
/// place the lens, and cast for walls every fifth frame.
class PlainFollow : public Component {
public:
    static void Describe(TypeBuilder<PlainFollow>&) {}

    Ref<Transform> target;
    Ref<Transform> pivot;
    Ref<Transform> lens;
    float yaw = 0;

private:
    void OnLateFrame() override {
        Transform& root = GetTransform();
        root.SetPosition(target->GetPosition());
        root.SetLocalRotation(Quaternion::Slerp(root.GetLocalRotation(),
                                                Quaternion::Euler({0, yaw, 0}), 5 * kFrameTime));
        pivot->SetLocalRotation(Quaternion::Slerp(pivot->GetLocalRotation(),
                                                  Quaternion::Euler({20, 0, 0}), 5 * kFrameTime));
        float distance = kDistance;
        if (Time::FrameCount() % kFrames == 0) {
            const int count =
                PhysicsWorld::Get().SphereCast(pivot->GetPosition(), 0.58f, -pivot->GetForward(),
                                               kDistance, Physics::kAllLayers, m_Hits);
            if (count > 0) distance = -pivot->InverseTransformPoint(m_Hits[0].point).z;
        }
        lens->SetLocalPosition({0, 0, -distance});
    }

    std::array<RaycastHit, 3> m_Hits;
};

/// Rigs far apart, each following a hero that walks in a circle with a wall behind it, all under
/// one root so that they can be set aside while another set of rigs is timed.
class Rigs {
public:
    explicit Rigs(bool isPlain) : m_Root(SceneNode::Create(isPlain ? "PlainRigs" : "FollowRigs")) {
        Transform* root = &m_Root->GetTransform();
        for (int i = 0; i < kRigs; ++i) {
            const int row = i / kRow;
            const Vector3 place{static_cast<float>(i % kRow) * kSpacing, 0,
                                static_cast<float>(row) * kSpacing};
            const Ref<SceneNode> hero = SceneNode::Create("Hero", root);
            hero->GetTransform().SetPosition(place);
            m_Heroes.push_back(&hero->GetTransform());
            const Ref<SceneNode> wall = SceneNode::Create("Wall", root);
            wall->GetTransform().SetPosition(place + Vector3(0, 1, -4));
            wall->AddComponent<BoxCollider>().SetSize({10, 10, 0.5f});
            MMOCamera* camera = MMOCamera::CreateCamera();
            camera->GetTransform().SetParent(root);
            camera->SetControllValues(0, 20, kDistance);
            camera->SetTarget(&hero->GetTransform());
            if (isPlain) {
                camera->SetEnabled(false);
                auto& plain = camera->GetNode().AddComponent<PlainFollow>();
                plain.target = &hero->GetTransform();
                plain.pivot = camera->GetTransform().Find("Pivot");
                plain.lens = camera->GetTransform().Find("Pivot/Camera");
            } else {
                m_Cameras.push_back(camera);
            }
        }
        for (int i = 0; i < 2 * kFrames; ++i) Frame();
    }
    ~Rigs() {
        engine::Destroy(m_Root);
        World::Step(kFrameTime);
    }
    Rigs(const Rigs&) = delete;
    Rigs& operator=(const Rigs&) = delete;

    /// Each hero takes a step round its circle, and each follow camera gets a little input.
    void Frame() {
        ++m_Frame;
        const float angle = static_cast<float>(m_Frame) * 0.05f;
        for (Transform* hero : m_Heroes) {
            const Vector3 position = hero->GetPosition();
            hero->SetPosition(position + Vector3(std::cos(angle), 0, std::sin(angle)) * 0.1f);
        }
        // Back and forth, so that the wall stays behind.
        const float nudge = m_Frame % 2 == 0 ? 0.5f : -0.5f;
        for (MMOCamera* camera : m_Cameras) camera->SimpleControll(nudge, 0, 0);
        World::Step(kFrameTime);
    }

    /// Whether every follow camera has been pulled in by its wall.
    bool AreWallsMet() const {
        return std::ranges::all_of(m_Cameras, [](const MMOCamera* camera) {
            return camera->GetCurrentDist() < kDistance - 1;
        });
    }

    void Turn() {
        for (int i = 0; i < kFrames; ++i) Frame();
    }

    /// Sets these rigs aside, or brings them back: the world steps only what is active.
    void SetActive(bool isActive) const { m_Root->SetActive(isActive); }

private:
    Ref<SceneNode> m_Root;
    std::vector<Transform*> m_Heroes;
    std::vector<MMOCamera*> m_Cameras;
    int m_Frame = 0;
};

/// The follow camera's frames, beside those of the hand-made one.
void Camera(benchmark::State& state, int rigs) {
    TypeRegistry& types = TypeRegistry::Get();
    xgame::RegisterSceneTypes(types);
    if (types.BeginModule("bench-camera")) types.Add<PlainFollow, Component>("Bench.PlainFollow");
    Rigs follow(false);
    follow.SetActive(false);
    Rigs plain(true);
    // Each set of rigs is timed in a world of its own: the other is set aside, and the one that
    // comes back takes a frame, untimed, to stand in the physics world again.
    const auto enter = [](Rigs& back, const Rigs& aside) {
        aside.SetActive(false);
        back.SetActive(true);
        back.Frame();
    };
    enter(follow, plain);
    if (!follow.AreWallsMet()) return state.SkipWithError("the walls are missed");
    const int64_t before = bench::AllocationCount();
    follow.Turn();
    if (bench::AllocationCount() != before) {
        return state.SkipWithError("a follow camera's frame allocates");
    }
    bench::Compare(
        state, kLimit, [&] { follow.Turn(); }, [&] { enter(follow, plain); }, [&] { plain.Turn(); },
        [&] { enter(plain, follow); }, rigs * kFrames);
}

BENCHMARK_CAPTURE(Camera, Follow, kRigs);

}  // namespace
