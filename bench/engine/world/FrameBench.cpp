/*
 * Times a world step over 10,000 components that each count their frames, against a bare loop that
 * calls the same method on the same components. The second benchmark adds as many idle components
 * under the same limit of 3.
 */
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "engine/world/World.h"
#include "engine/world/WorldTypes.h"
#include "support/Compare.h"

namespace {

using namespace engine;

constexpr int kCount = 10'000;

struct Stepper : Component {
    void OnFrame() override { ++frames; }
    int frames = 0;
};

struct Idler : Component {};

/// With `idlers` further components that have no frame step, and so must not change the figure.
void Frame(benchmark::State& state, int idlers) {
    TypeRegistry& types = TypeRegistry::Get();
    RegisterWorldTypes(types);
    if (types.BeginModule("frame-bench")) {
        types.Add<Stepper, Component>("Bench.Stepper");
        types.Add<Idler, Component>("Bench.Idler");
    }

    const auto root = SceneNode::Create("Root");
    const auto makeNode = [&] { return SceneNode::Create("Node", &root->GetTransform()); };
    std::vector<Stepper*> steppers;
    for (int i = 0; i < kCount; ++i) steppers.push_back(&makeNode()->AddComponent<Stepper>());
    for (int i = 0; i < idlers; ++i) makeNode()->AddComponent<Idler>();
    const auto step = [] { World::Step(1.0f / 30); };
    // An untimed step comes first, so that work done once for newly added components stays out of
    // the figures.
    step();

    bench::Compare(
        state, 3, step,
        [&] {
            for (Stepper* stepper : steppers) stepper->OnFrame();
        },
        kCount);
    Destroy(root);
    // Steps once more after the nodes are destroyed, so that anything left for the next step is
    // not charged to a later benchmark.
    step();
}

BENCHMARK_CAPTURE(Frame, SteppingComponents, 0);
BENCHMARK_CAPTURE(Frame, WithAsManyIdleComponents, kCount);

}  // namespace
