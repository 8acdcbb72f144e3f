/*
 * Declares the entry point that registers the input widgets' script types.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterInputTypes(engine::TypeRegistry& types);

}  // namespace xgame
