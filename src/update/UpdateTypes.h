/*
 * Declares the entry point that registers the update module's types.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterUpdateTypes(engine::TypeRegistry& types);

}  // namespace xgame
