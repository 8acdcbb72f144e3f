/*
 * Declares the call that registers the device layer's script types.
 */
#pragma once

#include "engine/script/Describable.h"

namespace engine {

void RegisterDeviceTypes(TypeRegistry& types);

}  // namespace engine
