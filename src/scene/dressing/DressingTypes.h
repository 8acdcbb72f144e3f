/*
 * Declares the one call that registers the dressing types for scripts.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterDressingTypes(engine::TypeRegistry& types);

}  // namespace xgame
