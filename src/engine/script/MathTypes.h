#pragma once

#include "engine/script/Describable.h"

namespace engine {

/// Registers vectors, rotations, colours and the other values of engine/math.
void RegisterMathTypes(TypeRegistry& types);

}  // namespace engine
