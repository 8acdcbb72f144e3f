#pragma once

#include "engine/render/Material.h"

namespace engine {

/// The shaders that draw particles and ribbons, which turn their quads to the camera as they place
/// them. Content names them as "particles/Particle.shader" and "particles/Line.shader".
class ParticleMaterials {
public:
    static constexpr std::string_view kParticleShader = "particles/Particle.shader";
    static constexpr std::string_view kLineShader = "particles/Line.shader";

    /// Adds the shaders to the built-in resources.
    static void AddShaders();

    /// What a renderer of this folder draws with when it has no material: soft white round
    /// particles, and plain ribbons, both blended over what is behind.
    static Ref<Material> Particle();
    static Ref<Material> Line();
};

}  // namespace engine
