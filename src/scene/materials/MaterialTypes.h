/*
 * Declares the call that enters the material types in a registry.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterMaterialTypes(engine::TypeRegistry& types);

}  // namespace xgame
