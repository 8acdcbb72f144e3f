/*
 * Declares the call that adds the UI avatar types to a type registry.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterUiAvatarTypes(engine::TypeRegistry& types);

}  // namespace xgame
