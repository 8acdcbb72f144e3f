/*
 * Declares the function that registers the tab views' types.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterTabTypes(engine::TypeRegistry& types);

}  // namespace xgame
