#pragma once

#include "engine/script/Describable.h"

namespace engine {

/// Registers `Input` and `Screen`, and has each frame begin with the input that waits.
void RegisterInputTypes(TypeRegistry& types);

}  // namespace engine
