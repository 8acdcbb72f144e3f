#pragma once

#include "engine/script/Describable.h"

namespace engine {

/// Also registers this folder's importers and its place in the frame.
void RegisterRenderTypes(TypeRegistry& types);

}  // namespace engine
