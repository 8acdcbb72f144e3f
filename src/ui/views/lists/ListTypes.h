/*
 * Declares the one call that registers the list types for scripts.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterListTypes(engine::TypeRegistry& types);

}  // namespace xgame
