/*
 * Declares the one call that registers the cut-scene types.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterStoryTypes(engine::TypeRegistry& types);

}  // namespace xgame
