/*
 * Declares the call that registers the physics types for scripts.
 */
#pragma once

#include "engine/script/Describable.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace engine
