#pragma once

#include "engine/script/Describable.h"

namespace engine {

/// Also adds the shaders of particles and ribbons to the built-in resources.
void RegisterParticleTypes(TypeRegistry& types);

}  // namespace engine
