#include <vector>

#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/render/Vertex.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "engine/world/World.h"
#include "support/Allocations.h"
#include "support/Compare.h"

namespace {

using namespace engine;

constexpr int kSystems = 20;
constexpr float kFrameTime = 1.0f / 30;

/// The least that a frame of particles needs: move each one, age it, and write its quad.
struct BareParticles {
    explicit BareParticles(int count)
        : positions(count),
          velocities(count),
          ages(count),
          vertices(static_cast<std::size_t>(count) * 4) {
        for (Vector3& velocity : velocities) velocity = Random::OnUnitSphere() * 5;
        for (float& age : ages) age = Random::Value();
    }

    void Step() {
        for (std::size_t i = 0; i < positions.size(); ++i) {
            ages[i] += kFrameTime;
            if (ages[i] >= 1) ages[i] = 0, positions[i] = {};
            positions[i] += velocities[i] * kFrameTime;
            for (int corner = 0; corner < 4; ++corner) {
                vertices[i * 4 + corner] = {.position = positions[i], .uv2 = {ages[i], 0}};
            }
        }
    }

    std::vector<Vector3> positions;
    std::vector<Vector3> velocities;
    std::vector<float> ages;
    std::vector<Vertex> vertices;
};

/// Systems that each keep `particles` alive, emitting as fast as theirs die.
void Particles(benchmark::State& state, int particles) {
    RegisterParticleTypes(TypeRegistry::Get());
    const auto root = SceneNode::Create("Effects");
    for (int i = 0; i < kSystems; ++i) {
        auto& system =
            SceneNode::Create("Sparks", &root->GetTransform())->AddComponent<ParticleSystem>();
        system.SetMaxParticles(particles);
        system.emissionRate = static_cast<float>(particles);
        system.startLifetime = {0.9f, 1.0f};
        system.gravityModifier = 1;
        system.shape = ParticleShape::Sphere;
    }
    const auto frame = [] { World::Step(kFrameTime); };
    // Past the first second the systems are full, and stay so.
    for (int i = 0; i < 60; ++i) frame();

    const std::int64_t before = bench::AllocationCount();
    for (int i = 0; i < 30; ++i) frame();
    if (bench::AllocationCount() != before) state.SkipWithError("a frame of particles allocates");

    std::vector<BareParticles> bare(kSystems, BareParticles(particles));
    bench::Compare(
        state, 4, frame,
        [&] {
            for (BareParticles& system : bare) system.Step();
        },
        kSystems * particles);
    Destroy(root);
    frame();
}

// Four times the particles should cost about four times as much, no more.
BENCHMARK_CAPTURE(Particles, Systems, 500);
BENCHMARK_CAPTURE(Particles, LargerSystems, 2000);

}  // namespace
