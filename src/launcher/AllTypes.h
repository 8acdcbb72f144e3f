#pragma once

#include "engine/script/Describable.h"

namespace xgame {

/// Registers the types and importers of every folder.
void RegisterAllTypes(engine::TypeRegistry& types);

}  // namespace xgame
