/*
 * Declares the function that registers the start-up types for scripts.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterStartupTypes(engine::TypeRegistry& types);

}  // namespace xgame
