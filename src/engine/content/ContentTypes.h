#pragma once

#include "engine/script/Describable.h"

namespace engine {

/// Registers this folder's types and importers, after those of the folders beneath it.
void RegisterContentTypes(TypeRegistry& types);

}  // namespace engine
