#pragma once

#include "engine/script/Describable.h"

namespace engine {

/// Also registers the importers of clips and controllers.
void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace engine
