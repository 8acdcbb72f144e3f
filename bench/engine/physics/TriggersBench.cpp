#include <chrono>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/script/TypeBuilder.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "support/Allocations.h"
#include "support/Compare.h"
#include "support/Limits.h"

namespace {

using namespace engine;

/// Each mover's share of a step, with 300 movers, over its share with 30.
constexpr double kGrowthLimit = 1.2;
constexpr int kMovers = 300;
constexpr int kFewMovers = 30;
/// One mover in six stands in a trigger of its own, so there are 50.
constexpr int kMoversPerTrigger = 6;
constexpr int kRowLength = 20;
constexpr float kSpacing = 4;
/// Far enough to leave its trigger, not so far as to reach the next.
constexpr float kStride = 1.6f;
constexpr int kSteps = 10;

/// Hears of its node's triggers, as the game's trigger components do.
class Listener final : public Component, public TriggerReceiver {
public:
    static void Describe(TypeBuilder<Listener>& /*type*/) {}

    int heard = 0;

private:
    void OnTriggerEnter(Collider& /*other*/) override { ++heard; }
    void OnTriggerExit(Collider& /*other*/) override { ++heard; }
};

/// Character controllers on a grid, every sixth in a trigger, all stepping to and fro so that
/// those six step into their triggers and out again. The first 30 stand apart from the rest.
struct Crowd {
    Crowd() {
        RegisterPhysicsTypes(TypeRegistry::Get());
        TypeRegistry::Get().Add<Listener, Component>("Bench.TriggerListener");
        few = SceneNode::Create("Few");
        many = SceneNode::Create("Many");
        for (int i = 0; i < kMovers; ++i) {
            Transform* parent = &(i < kFewMovers ? few : many)->GetTransform();
            const Vector3 cell = {static_cast<float>(i % kRowLength) * kSpacing, 0,
                                  static_cast<float>(i / kRowLength) * kSpacing};
            const Ref<SceneNode> mover = SceneNode::Create("Mover", parent);
            mover->GetTransform().SetPosition(cell);
            mover->AddComponent<CharacterController>().SetCenter({0, 1, 0});
            mover->AddComponent<Listener>();
            movers.push_back(&mover->GetTransform());
            if (i % kMoversPerTrigger != 0) continue;
            const Ref<SceneNode> trigger = SceneNode::Create("Trigger", parent);
            trigger->GetTransform().SetPosition(cell + Vector3(0, 1, 0));
            auto& box = trigger->AddComponent<BoxCollider>();
            box.SetSize({2, 2, 2});
            box.SetTrigger(true);
            trigger->AddComponent<Listener>();
        }
    }

    /// Steps those that are active.
    void Step(int count) {
        for (int i = 0; i < kSteps; ++i) {
            const Vector3 stride = {++m_Steps % 2 == 0 ? kStride : -kStride, 0, 0};
            for (int mover = 0; mover < count; ++mover) {
                movers[mover]->SetPosition(movers[mover]->GetPosition() + stride);
            }
            PhysicsWorld::Get().StepTriggers();
        }
    }

    Ref<SceneNode> few;
    Ref<SceneNode> many;
    std::vector<Transform*> movers;

private:
    int m_Steps = 0;
};

void Triggers(benchmark::State& state) {
    static Crowd crowd;
    crowd.few->SetActive(true);
    bench::Turns turns{.nanoseconds = std::vector<std::vector<double>>(2),
                       .allocations = std::vector<int64_t>(2)};
    const auto measure = [&](int size, int movers) {
        // Colliders that come back take their places in Bullet's tree, which is not measured.
        crowd.many->SetActive(movers == kMovers);
        crowd.Step(movers);
        const int64_t allocations = bench::AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        crowd.Step(movers);
        const auto end = std::chrono::steady_clock::now();
        turns.allocations[size] += bench::AllocationCount() - allocations;
        turns.nanoseconds[size].push_back(
            std::chrono::duration<double, std::nano>(end - start).count() / movers);
    };
    for (auto _ : state) {
        measure(0, kFewMovers);
        measure(1, kMovers);
    }
    bench::CheckLimit(state, "growth", turns.MedianRatio(1, 0), kGrowthLimit);
    bench::CheckLimit(state, "allocations",
                      static_cast<double>(turns.allocations[0] + turns.allocations[1]), 0);
    state.counters["mover_step_ns"] = turns.Median(1) / kSteps;
    state.counters["mover_step_ns_of_30"] = turns.Median(0) / kSteps;
    // Left inactive, so that no later benchmark steps the crowd.
    crowd.few->SetActive(false);
    crowd.many->SetActive(false);
}

BENCHMARK(Triggers)->Name("Physics/Triggers");

}  // namespace
