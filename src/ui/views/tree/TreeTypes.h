/*
 * Declares the function that registers the tree list's types for scripts.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterTreeTypes(engine::TypeRegistry& types);

}  // namespace xgame
