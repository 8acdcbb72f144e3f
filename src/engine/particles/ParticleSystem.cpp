/*
 * Emits, moves and draws particles on the CPU. Each late frame Simulate ages and moves the live
 * ones, removes the dead and emits new ones by rate and burst, and Build then writes a quad for
 * each into a mesh in world space. The quads are only centres with a size and turn; the shader
 * spreads them towards the camera. Emission and life are separate: stopping ends emission, but
 * particles already out go on until their lifetime is over. Values from content or scripts pass
 * through Sane before they enter the sums.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "engine/particles/ParticleMaterials.h"
#include "engine/particles/Ribbon.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
/// Bounds lifetimes, speeds and sizes so that no sum of them overflows.
constexpr float kMaxValue = 1e6f;
/// Bounds the particles a single long frame can emit by rate, past which it is not worth catching
/// up.
constexpr float kMaxOwed = static_cast<float>(ParticleSystem::kMaxParticles);

// NaN and infinity become 0, not the nearest bound, since a comparison cannot order NaN. Finite
// values are clamped: Sane(-5, 0) gives 0 and Sane(2e6) gives 1e6.
float Sane(float value, float min = -kMaxValue) {
    return std::isfinite(value) ? Clamp(value, min, kMaxValue) : 0;
}

Color Mix(const ParticleColors& colors, float t) {
    return MixColors(colors.min, colors.max, t);
}

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

// A range with equal ends returns its value without drawing, so constant settings leave the random
// sequence untouched.
float ParticleRange::Draw() const {
    const float low = Sane(min);
    const float high = Sane(max);
    return low == high ? low : Random::Range(low, high);
}

void ParticleRange::Describe(TypeBuilder<ParticleRange>& type) {
    type.Constructor<>()
        .Constructor<float, float>("min, max")
        .StoredField<&ParticleRange::min>("min")
        .StoredField<&ParticleRange::max>("max");
}

void ParticleColors::Describe(TypeBuilder<ParticleColors>& type) {
    type.Constructor<>()
        .Constructor<Color, Color>("min, max")
        .StoredField<&ParticleColors::min>("min")
        .StoredField<&ParticleColors::max>("max");
}

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& type) {
    type.Constructor<>()
        .Constructor<float, int>("time, count")
        .StoredField<&ParticleBurst::time>("time")
        .StoredField<&ParticleBurst::count>("count");
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    using P = ParticleSystem;
    // Reading content sets m_MaxParticles directly, past the bounds in SetMaxParticles; AfterRead
    // applies them afterwards. Scripts go through the property of the same name.
    type.Stored<&P::m_MaxParticles>("maxParticles")
        .StoredField<&P::duration>("duration")
        .StoredField<&P::loop>("loop")
        .StoredField<&P::playOnAwake>("playOnAwake")
        .StoredField<&P::startLifetime>("startLifetime")
        .StoredField<&P::startSpeed>("startSpeed")
        .StoredField<&P::startSize>("startSize")
        .StoredField<&P::startRotation>("startRotation")
        .StoredField<&P::rotationSpeed>("rotationSpeed")
        .StoredField<&P::startColor>("startColor")
        .StoredField<&P::colorOverLifetime>("colorOverLifetime")
        .StoredField<&P::sizeOverLifetime>("sizeOverLifetime")
        .StoredField<&P::gravityModifier>("gravityModifier")
        .StoredField<&P::emissionRate>("emissionRate")
        .StoredField<&P::bursts>("bursts")
        .StoredField<&P::shape>("shape")
        .StoredField<&P::shapeAngle>("shapeAngle")
        .StoredField<&P::shapeRadius>("shapeRadius")
        .StoredField<&P::shapeBox>("shapeBox")
        .StoredField<&P::simulationSpace>("simulationSpace")
        .AfterRead<&P::AfterRead>()
        .Property<&P::GetMaxParticles, &P::SetMaxParticles>("maxParticles")
        .Property<&P::IsPlaying>("isPlaying")
        .Property<&P::IsEmitting>("isEmitting")
        .Property<&P::GetParticleCount>("particleCount")
        .Property<&P::GetTime>("time")
        .Method<&P::Play>("Play")
        .Method<&P::Stop>("Stop")
        .Method<&P::Clear>("Clear")
        .Method<&P::Emit>("Emit(count)");
}

// Each system owns its mesh, as Build rewrites the vertices each frame.
ParticleSystem::ParticleSystem() : m_Mesh(MakeAsset<Mesh>()) {}

// A lower limit takes effect at once and drops the particles at the end of the list, which are the
// latest to be emitted.
void ParticleSystem::SetMaxParticles(int count) {
    m_MaxParticles = Clamp(count, 0, kMaxParticles);
    if (GetParticleCount() > m_MaxParticles) m_Particles.resize(m_MaxParticles);
}

void ParticleSystem::AfterRead() {
    SetMaxParticles(m_MaxParticles);
}

// Does nothing while already playing, which includes the time after emission has ended but
// particles are still alive. After Stop it starts again from time 0 and keeps the particles that
// are still out.
void ParticleSystem::Play() {
    if (m_IsPlaying) return;
    m_IsPlaying = m_IsEmitting = true;
    m_Time = m_Owed = 0;
    Reserve();
    // Bursts at the very start belong to this frame.
    EmitOverTime(-1, 0, 0);
}

// Leaves m_Particles alone; Simulate goes on moving and removing them.
void ParticleSystem::Stop() {
    m_IsPlaying = m_IsEmitting = false;
}

// Also resets m_Drawn, because the mesh still holds the old quads until the next Build.
void ParticleSystem::Clear() {
    m_Particles.clear();
    m_Drawn = 0;
}

// Works whether or not the system is playing. Whatever exceeds the free room is dropped, and a
// negative count emits nothing.
void ParticleSystem::Emit(int count) {
    Reserve();
    const Matrix4& toWorld = GetTransform().GetLocalToWorld();
    const int room = m_MaxParticles - GetParticleCount();
    for (int i = 0; i < std::min(count, room); ++i) Spawn(toWorld);
}

// Room for the full limit up front keeps Spawn from reallocating in the middle of a frame. Emit
// asks again because the limit may have been raised since Play.
void ParticleSystem::Reserve() {
    m_Particles.reserve(static_cast<std::size_t>(m_MaxParticles));
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Clear();
    // Must be cleared before Play, which would otherwise return at once.
    m_IsPlaying = false;
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
}

void ParticleSystem::OnLateFrame() {
    // Simulate comes first so that Build draws this frame's positions and leaves out particles
    // that have just died.
    Simulate(Time::Delta());
    Build();
}

void ParticleSystem::Simulate(float delta) {
    delta = Sane(delta, 0);
    // The change in velocity over this frame, not an acceleration.
    const Vector3 worldPull(0, -kGravity * Sane(gravityModifier) * delta, 0);
    // Local particles move in the node's axes, so the downward pull is turned into them; otherwise
    // a tilted node would tilt gravity too.
    const Vector3 pull = simulationSpace == ParticleSpace::World
                             ? worldPull
                             : GetTransform().GetRotation().Inverse() * worldPull;
    for (Particle& particle : m_Particles) {
        particle.age += delta;
        // Velocity changes before position, so the new speed already counts for this frame. From
        // rest, with a delta of 0.1, it becomes -0.981 and the particle falls by 0.0981.
        particle.velocity += pull;
        particle.position += particle.velocity * delta;
        particle.rotation += particle.rotationSpeed * delta;
    }
    // The dead go before emission, which frees their room under the limit for this frame's new
    // particles.
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (m_IsEmitting) {
        // The lower bound keeps a duration of zero from reaching fmod as its divisor.
        const float length = std::max(Sane(duration), 0.05f);
        const float from = m_Time;
        m_Time += delta;
        // The window stops at the end of the loop. With a length of 5, a time of 4.9 and a delta
        // of 0.2, it covers bursts after 4.9 up to 5; the time then wraps to 0.1 and the call
        // below takes those from 0 to 0.1.
        EmitOverTime(from, std::min(m_Time, length), delta);
        if (m_Time >= length) {
            if (loop) {
                m_Time = std::fmod(m_Time, length);
                // Starts at -1 so that a burst at time 0 is included, and passes a delta of 0
                // because the rate has already been counted for the whole frame.
                EmitOverTime(-1, m_Time, 0);
            } else {
                m_IsEmitting = false;
                m_Time = length;
            }
        }
    }
    // A system that does not loop counts as playing until its last particle is gone.
    if (m_IsPlaying && !m_IsEmitting && m_Particles.empty()) m_IsPlaying = false;
}

// Emits the bursts after `from` and up to `to`, plus what the rate yields over `delta`. As the
// start is left out and the end is included, windows that follow each other fire a burst once.
void ParticleSystem::EmitOverTime(float from, float to, float delta) {
    int count = 0;
    for (const ParticleBurst& burst : bursts) {
        if (burst.time > from && burst.time <= to) {
            // Capped after each burst, so that a long list of them cannot overflow the sum.
            count = std::min(count + Clamp(burst.count, 0, kMaxBurstCount), kMaxParticles);
        }
    }
    // Carries the fraction over to later frames. At a rate of 25 and a delta of 0.05, 1.25
    // particles fall due each frame: one is emitted in each of the first three frames and two in
    // the fourth.
    m_Owed = std::min(m_Owed + Sane(emissionRate, 0) * delta, kMaxOwed);
    const float whole = std::floor(m_Owed);
    m_Owed -= whole;
    Emit(count + static_cast<int>(whole));
}

// Position and velocity are first worked out in the node's space and taken to the world only if
// the simulation runs there. The caller makes sure that there is room.
void ParticleSystem::Spawn(const Matrix4& toWorld) {
    Vector3 position;
    Vector3 direction = Vector3::Forward();
    const float radius = std::max(Sane(shapeRadius), 0.0f);
    switch (shape) {
        case ParticleShape::Cone: {
            // The same point serves for place and direction, so particles lean further outwards
            // the nearer they start to the rim, and one at the centre goes straight ahead.
            const Vector2 disc = Random::InsideUnitCircle();
            const float spread = std::sin(Clamp(Sane(shapeAngle), 0.0f, 90.0f) * kDegToRad);
            position = Vector3(disc * radius);
            direction = Vector3(disc.x * spread, disc.y * spread, 1).Normalized();
            break;
        }
        case ParticleShape::Sphere:
            position = Random::InsideUnitSphere() * radius;
            // With a radius of 0 all particles start at the centre, which has no outward direction
            // to normalize, so a random one is taken.
            direction =
                position.LengthSquared() > 0 ? position.Normalized() : Random::OnUnitSphere();
            break;
        case ParticleShape::Box: {
            const Vector3 box(Sane(shapeBox.x), Sane(shapeBox.y), Sane(shapeBox.z));
            // Shifts the random values from 0 to 1 down by a half, which centres the box on the
            // node. The direction stays forward.
            position =
                Vector3::Scale(box, Vector3(Random::Value(), Random::Value(), Random::Value()) -
                                        Vector3(0.5f, 0.5f, 0.5f));
            break;
        }
    }
    Particle particle;
    particle.velocity = direction * startSpeed.Draw();
    particle.position = position;
    // The node's placement is applied once, at birth, so world particles do not follow the node
    // later. Velocity takes only the rotation, and the node's scale does not change the speed.
    if (simulationSpace == ParticleSpace::World) {
        particle.position = toWorld.TransformPoint(position);
        particle.velocity = GetTransform().GetRotation() * particle.velocity;
    }
    // Build divides the age by the lifetime, so it must not be zero.
    particle.lifetime = std::max(startLifetime.Draw(), 1e-3f);
    particle.size = std::max(startSize.Draw(), 0.0f);
    particle.rotation = startRotation.Draw();
    particle.rotationSpeed = rotationSpeed.Draw();
    // One number mixes all four channels, so each colour lies on the line between the two ends and
    // not anywhere in the box they span.
    const float t = Random::Value();
    particle.color = Mix(startColor, t);
    m_Particles.push_back(particle);
}

// Writes all live particles into the front of the mesh. Quads beyond them keep old data, which
// AddItems leaves out by its index range.
void ParticleSystem::Build() {
    const std::size_t count = m_Particles.size();
    const bool isLocal = simulationSpace == ParticleSpace::Local;
    const Matrix4& toWorld = GetTransform().GetLocalToWorld();
    // The quads that the mesh has room for, at four vertices each.
    const auto held = static_cast<std::size_t>(m_Mesh->GetVertexCount()) / 4;
    if (held < count) {
        // Grows to the most it has held, and never allocates again for fewer.
        const std::size_t capacity = std::max(count, held * 2);
        // The indices follow a fixed pattern and are written only when the mesh grows; a frame
        // without growth rewrites vertices alone. If 100 quads are held and 101 needed, room is
        // made for 200.
        m_Indices.resize(capacity * 6);
        for (std::uint32_t i = 0; i < capacity; ++i) {
            const std::uint32_t v = i * 4;
            const std::uint32_t quad[] = {v, v + 1, v + 2, v + 2, v + 3, v};
            std::copy(std::begin(quad), std::end(quad), m_Indices.begin() + i * 6);
        }
        m_Mesh->SetGeometry(std::vector<Vertex>(capacity * 4), m_Indices);
    }
    // Starts inside out, so that the first particle sets both ends.
    Vector3 min(kInfinity, kInfinity, kInfinity);
    Vector3 max = -min;
    static constexpr Vector2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const std::span<Vertex> vertices = m_Mesh->EditVertices(0, count * 4);
    // With white at both ends the tint would change nothing, so the mixing is skipped for each
    // particle.
    const bool isTinted = !Same(colorOverLifetime.min, Color::White()) ||
                          !Same(colorOverLifetime.max, Color::White());
    const bool isSized = !sizeOverLifetime.IsEmpty();
    for (std::size_t i = 0; i < count; ++i) {
        const Particle& particle = m_Particles[i];
        // Stays below 1, as Simulate has removed each particle whose age has reached its lifetime.
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * (isSized ? sizeOverLifetime.Evaluate(life) : 1);
        const Color32 color(isTinted ? Times(particle.color, Mix(colorOverLifetime, life))
                                     : particle.color);
        const Vector3 center =
            isLocal ? toWorld.TransformPoint(particle.position) : particle.position;
        // A quad's corners lie about 0.71 of its size from the centre, so a full size in each
        // direction holds it at any turn and from any camera.
        const Vector3 reach(size, size, size);
        min = Vector3::Min(min, center - reach);
        max = Vector3::Max(max, center + reach);
        const Vector2 shape(size, particle.rotation * kDegToRad);
        for (int corner = 0; corner < 4; ++corner) {
            // All four corners share the centre; the shader tells them apart by the first UVs and
            // reads size and turn, in radians, from the second.
            vertices[i * 4 + corner] = {
                .position = center, .color = color, .uv = kCorners[corner], .uv2 = shape};
        }
    }
    m_Drawn = static_cast<int>(count);
    // Without particles min and max are still infinite, so an empty box at the node stands in for
    // them.
    m_WorldBounds = count > 0 ? Bounds::FromMinMax(min, max) : Bounds(toWorld.GetPosition(), {});
}

Bounds ParticleSystem::GetLocalBounds() const {
    return m_WorldBounds.Transformed(GetTransform().GetWorldToLocal());
}

void ParticleSystem::AddItems(DrawList& list, DrawItem item) const {
    if (m_Drawn == 0) return;
    item.mesh = m_Mesh.Get();
    // Six indices per quad, so 3 particles draw the first 18.
    item.range = {0, static_cast<std::uint32_t>(m_Drawn) * 6};
    // The vertices are already in world space; the node's own matrix would move them a second
    // time.
    item.matrix = Matrix4::Identity();
    AddItem(list, item, GetSharedMaterial());
}

Ref<Material> ParticleSystem::GetDefaultMaterial() const {
    return ParticleMaterials::Particle();
}

}  // namespace engine
