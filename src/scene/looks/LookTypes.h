/*
 * Declares the call that enters the look types in a registry.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterLookTypes(engine::TypeRegistry& types);

}  // namespace xgame
