/*
 * Declares the call that registers the service components for scripts.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterServiceTypes(engine::TypeRegistry& types);

}  // namespace xgame
