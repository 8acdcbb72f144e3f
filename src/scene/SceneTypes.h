/*
 * Declares the one call that registers the scene's types for scripts.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterSceneTypes(engine::TypeRegistry& types);

}  // namespace xgame
