/*
 * Declares the entry point that registers the loader types with a registry.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterLoaderTypes(engine::TypeRegistry& types);

}  // namespace xgame
