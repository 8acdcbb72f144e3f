/*
 * Enters the particle enums, value structs and renderers into the type registry under their script
 * names, then adds the particle shaders.
 */
#include "engine/particles/ParticleTypes.h"

#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleMaterials.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/script/TypeRegistry.h"

namespace engine {

void RegisterParticleTypes(TypeRegistry& types) {
    // The render types go first because the three components below name `Renderer` as their base.
    RegisterRenderTypes(types);
    // When the registry declines to begin the module, nothing below runs, so the shaders are added
    // only along with the types.
    if (!types.BeginModule("particles")) return;
    types.AddEnum<ParticleShape>("Engine.ParticleShape", {{"Cone", ParticleShape::Cone},
                                                          {"Sphere", ParticleShape::Sphere},
                                                          {"Box", ParticleShape::Box}});
    types.AddEnum<ParticleSpace>(
        "Engine.ParticleSpace", {{"Local", ParticleSpace::Local}, {"World", ParticleSpace::World}});
    types.Add<ParticleRange>("Engine.ParticleRange");
    types.Add<ParticleColors>("Engine.ParticleColors");
    types.Add<ParticleBurst>("Engine.ParticleBurst");
    types.Add<ParticleSystem, Renderer>("Engine.ParticleSystem");
    types.Add<LineRenderer, Renderer>("Engine.LineRenderer");
    types.Add<TrailRenderer, Renderer>("Engine.TrailRenderer");
    ParticleMaterials::AddShaders();
}

}  // namespace engine
