#pragma once

#include "engine/script/Describable.h"

namespace engine {

/// Registers the render and animation types, and the importers of models.
void RegisterModelTypes(TypeRegistry& types);

}  // namespace engine
