#pragma once

#include "engine/script/Describable.h"

namespace engine {

/// Also registers the importer of baked navigation meshes.
void RegisterNavigationTypes(TypeRegistry& types);

}  // namespace engine
