/*
 * Declares the function that enters the fight's types into a registry.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterFightTypes(engine::TypeRegistry& types);

}  // namespace xgame
