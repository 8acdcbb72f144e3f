#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/render/Mesh.h"
#include "engine/render/components/Renderer.h"

namespace engine {

/// A number drawn afresh for each particle, evenly between the two.
struct ParticleRange {
    static void Describe(TypeBuilder<ParticleRange>& type);

    float min = 0;
    float max = 0;

    float Draw() const;
};

/// A colour drawn for each particle between the two; or, over a particle's life, from the first
/// to the second.
struct ParticleColors {
    static void Describe(TypeBuilder<ParticleColors>& type);

    Color min = Color::White();
    Color max = Color::White();
};

/// So many particles at once, so far into each round of the system's duration.
struct ParticleBurst {
    static void Describe(TypeBuilder<ParticleBurst>& type);

    float time = 0;
    int count = 0;
};

enum class ParticleShape : std::uint8_t { Cone, Sphere, Box };
enum class ParticleSpace : std::uint8_t { Local, World };

/// Particles simulated on the processor and drawn as one batch of quads that face the camera.
/// Settings may change at any time, also while it is inactive; activating it starts it again
/// from nothing when it plays on awake. Once it has held its most particles it allocates no more.
class ParticleSystem final : public Renderer {
public:
    /// Bounds what one system may hold, whatever content or scripts ask for.
    static constexpr int kMaxParticles = 100000;
    static constexpr int kMaxBurstCount = kMaxParticles;

    static void Describe(TypeBuilder<ParticleSystem>& type);

    ParticleSystem();

    /// Starts a round from its beginning, unless it plays already.
    void Play();
    /// Stops emitting; the particles that are out live their lives.
    void Stop();
    /// Removes every particle.
    void Clear();
    /// Emits so many at once, up to the maximum, whether it plays or not.
    void Emit(int count);

    /// From `Play` until `Stop`, or until a system that does not loop has ended and emptied.
    bool IsPlaying() const { return m_IsPlaying; }
    bool IsEmitting() const { return m_IsEmitting; }
    int GetParticleCount() const { return static_cast<int>(m_Particles.size()); }
    /// Seconds into the current round.
    float GetTime() const { return m_Time; }

    int GetMaxParticles() const { return m_MaxParticles; }
    /// Bounded to [0, kMaxParticles]; particles beyond a lower maximum are removed.
    void SetMaxParticles(int count);

    // Settings. What is not finite, or out of its range, counts as the nearest sane value.
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    ParticleRange startLifetime = {5, 5};
    ParticleRange startSpeed = {5, 5};
    ParticleRange startSize = {1, 1};
    /// In degrees about the line of sight, and degrees a second.
    ParticleRange startRotation;
    ParticleRange rotationSpeed;
    ParticleColors startColor;
    /// Multiplies the start colour, from birth to death.
    ParticleColors colorOverLifetime;
    /// Multiplies the start size over the fraction of life lived; none keeps it.
    Curve sizeOverLifetime;
    /// Of the world's downward pull of 9.81 units a second per second.
    float gravityModifier = 0;
    /// Particles a second, and bursts in each round.
    float emissionRate = 10;
    std::vector<ParticleBurst> bursts;
    /// Where particles are born, in the node's space: a cone along +z, a ball or a box.
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25;
    float shapeRadius = 1;
    Vector3 shapeBox = Vector3::One();
    /// Local particles move with the node; world ones stay where they were born.
    ParticleSpace simulationSpace = ParticleSpace::Local;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
        float rotationSpeed = 0;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void AfterRead();

    Bounds GetLocalBounds() const override;
    void AddItems(DrawList& list, DrawItem item) const override;
    Ref<Material> GetDefaultMaterial() const override;

    void Simulate(float delta);
    void EmitOverTime(float from, float to, float delta);
    void Spawn(const Matrix4& toWorld);
    void Reserve();
    void Build();

    int m_MaxParticles = 1000;
    std::vector<Particle> m_Particles;
    float m_Time = 0;
    float m_Owed = 0;
    bool m_IsPlaying = false;
    bool m_IsEmitting = false;

    Ref<Mesh> m_Mesh;
    std::vector<std::uint32_t> m_Indices;
    int m_Drawn = 0;
    Bounds m_WorldBounds;
};

}  // namespace engine
