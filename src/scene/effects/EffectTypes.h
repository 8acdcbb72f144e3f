/*
 * Declares the entry point that adds effect types to a registry.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterEffectTypes(engine::TypeRegistry& types);

}  // namespace xgame
