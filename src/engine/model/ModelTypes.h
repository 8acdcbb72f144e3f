#pragma once

#include "engine/script/Describable.h"

namespace engine {

/// Registers the render types and the importers of models.
void RegisterModelTypes(TypeRegistry& types);

}  // namespace engine
