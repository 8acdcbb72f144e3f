#pragma once

#include "engine/script/Describable.h"

namespace engine {

/// The part of `RegisterDeviceTypes` that describes `Input` and `Screen`.
void RegisterInputTypes(TypeRegistry& types);

}  // namespace engine
