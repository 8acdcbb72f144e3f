/*
 * Declares the function that registers the button types for scripts.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterButtonTypes(engine::TypeRegistry& types);

}  // namespace xgame
