/*
 * Declares the call that registers the engine's world types for scripts.
 */
#pragma once

#include "engine/script/Describable.h"

namespace engine {

void RegisterWorldTypes(TypeRegistry& types);

}  // namespace engine
